// `squad play` takes the gift packs on offer and spins the wheel's free turns between battles:
// the gift file names the packs taken, the wheel's file shows no free spin, the won slots at
// weight 0 and nothing pending.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "support/squad_run.h"

using engine::json::Json;
using testing_support::Count;

namespace {

using GiftsAndWheel = testing_support::SquadRun;

}  // namespace

TEST_F(GiftsAndWheel, TheAutopilotTakesThePacksAndSpinsEveryFreeTurn) {
    ProfileAt(1003);
    Outcome r = Squad("--battles 0 --seed 7");
    std::vector<int> packs;
    const std::regex took("took gift pack (\\d)");
    for (std::sregex_iterator it(r.out.begin(), r.out.end(), took), end; it != end; ++it)
        packs.push_back(std::stoi((*it)[1]));
    ASSERT_FALSE(packs.empty()) << r.out;
    EXPECT_EQ(Count(r.out, "tap spin the wheel for free"), 3) << r.out;
    EXPECT_TRUE(r.Has("tap close the wheel")) << r.out;

    const Json gifts = Save("GigtPakage.json");
    EXPECT_EQ(gifts.at("_get_gift_list").get<std::vector<int>>(), packs);

    const Json wheel = Save("RouletteDataSave.json");
    EXPECT_EQ(wheel.at("_free_numer"), 0);
    EXPECT_EQ(wheel.at("_last_type"), 0);
    EXPECT_EQ(wheel.at("_last_value"), 0);
    int won = 0;
    for (const Json& slot : wheel.at("turntabledata")) won += slot.at("weight") == 0;
    EXPECT_EQ(won, 3);

    EXPECT_EQ(Count(r.out, "the wheel gave "), 3) << r.out;

    // The music goes off and on once; each switch saves the profile.
    const size_t off = r.out.find("switched the music off");
    const size_t on = r.out.find("switched the music on");
    ASSERT_NE(off, std::string::npos) << r.out;
    ASSERT_NE(on, std::string::npos) << r.out;
    const size_t saved = r.out.find("saved PlayerDataManage.json", off);
    EXPECT_LT(saved, on) << r.out;
    EXPECT_EQ(Save("PlayerDataManage.json").at("is_Music"), 1);
}
