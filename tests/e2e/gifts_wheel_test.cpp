// `squad play` takes the gift packs on offer and spins the wheel's free turns between battles:
// the gift file names the packs taken, the wheel's file shows no free spin, the won slots at
// weight 0 and nothing pending, and the profile holds exactly what the packs and slots gave.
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

// Item type -> amount, summed over the shipped contents of the packs.
std::map<int, int64_t> PackContents(const std::vector<int>& packs) {
    std::ifstream in(std::string(SQUAD_ASSETS_DIR) + "/Resources/Json/packageData.json");
    std::stringstream ss;
    ss << in.rdbuf();
    std::map<int, int64_t> out;
    const Json table = engine::json::Parse(ss.str());
    for (const Json& row : table.at("packageData")) {
        if (std::find(packs.begin(), packs.end(), row.at("ID").get<int>()) == packs.end()) continue;
        std::stringstream items(row.at("Items").get<std::string>());
        std::string item;
        while (std::getline(items, item, ';')) {
            int type = 0, number = 0, id = 0;
            std::sscanf(item.c_str(), "%d|%d|%d", &type, &number, &id);
            out[type] += type == 5 ? 1 : number;
        }
    }
    return out;
}

int64_t Prop(const Json& profile, int type) {
    if (!profile.contains("_propdata") || profile.at("_propdata").is_null()) return 0;
    for (const Json& p : profile.at("_propdata"))
        if (p.at("_type") == type) return p.at("_number").get<int64_t>();
    return 0;
}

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
    std::map<int, int64_t> expected = PackContents(packs);
    int won = 0;
    for (const Json& slot : wheel.at("turntabledata")) {
        if (slot.at("weight") != 0) continue;
        ++won;
        const int type = slot.at("type");
        expected[type] += type == 5 ? 1 : slot.at("value").get<int64_t>();
    }
    EXPECT_EQ(won, 3);

    const Json profile = Save("PlayerDataManage.json");
    EXPECT_EQ(profile.value("Diamonds", int64_t{0}), expected[1]);
    EXPECT_EQ(profile.value("Gold", int64_t{0}), expected[2]);
    // Bomb, slow-down, acceleration and signal gun are props 1 to 4.
    const std::pair<int, int> props[] = {{3, 1}, {4, 2}, {6, 3}, {7, 4}};
    for (const auto& [type, prop] : props) EXPECT_EQ(Prop(profile, prop), expected[type]) << type;
}
