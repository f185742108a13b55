// `squad play` takes the gift packs on offer, spins the wheel's free turns and switches the music
// off and on between battles: the gift file names the packs taken, the wheel's file shows no free
// spin, the won slots at weight 0 and nothing pending, the profile holds exactly what the
// transcript says was granted, and the audio log hears the music muted and back.
#include <regex>
#include <vector>

#include "support/squad_run.h"
#include "support/transcript_ledger.h"

using engine::json::Json;
using testing_support::Count;

namespace {

using GiftsAndWheel = testing_support::SquadRun;

}  // namespace

TEST_F(GiftsAndWheel, TheAutopilotTakesThePacksSpinsEveryFreeTurnAndSwitchesTheMusic) {
    ProfileAt(1003);
    Outcome r = Squad("--battles 0 --seed 7 --clock \"2026/12/30 09:00:00\"");
    std::vector<int> packs;
    const std::regex took("took gift pack (\\d): ");
    for (std::sregex_iterator it(r.out.begin(), r.out.end(), took), end; it != end; ++it)
        packs.push_back(std::stoi((*it)[1]));
    ASSERT_FALSE(packs.empty()) << r.out;
    EXPECT_EQ(Save("GigtPakage.json").at("_get_gift_list").get<std::vector<int>>(), packs);

    EXPECT_EQ(Count(r.out, "tap spin the wheel for free"), 3) << r.out;
    EXPECT_EQ(Count(r.out, "the wheel gave "), 3) << r.out;
    EXPECT_TRUE(r.Has("tap close the wheel")) << r.out;
    const Json wheel = Save("RouletteDataSave.json");
    EXPECT_EQ(wheel.at("_free_numer"), 0);
    EXPECT_EQ(wheel.at("_last_type"), 0);
    EXPECT_EQ(wheel.at("_last_value"), 0);
    int won = 0;
    for (const Json& slot : wheel.at("turntabledata")) won += slot.at("weight") == 0;
    EXPECT_EQ(won, 3);

    // From an empty purse, the packs' contents, the slots won and the rest of the lobby's grants
    // and purchases make the balance exactly.
    const testing_support::Ledger ledger = testing_support::LedgerOf(r.out);
    const Json profile = Save("PlayerDataManage.json");
    EXPECT_EQ(profile.at("Gold").get<long long>(), ledger.gold) << r.out;
    EXPECT_EQ(profile.at("Diamonds").get<long long>(), ledger.diamonds) << r.out;

    // The music goes off (saved, and the audio log plays it muted) and on again (heard).
    const size_t off = r.out.find("switched the music off: the music plays muted");
    const size_t on = r.out.find("switched the music on: the music is heard");
    ASSERT_NE(off, std::string::npos) << r.out;
    ASSERT_NE(on, std::string::npos) << r.out;
    EXPECT_LT(r.out.find("saved PlayerDataManage.json", off), on) << r.out;
    EXPECT_EQ(profile.at("is_Music"), 1);
}
