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
    // Verbose: the saves are read too.
    Outcome r = Squad("--battles 0 --seed 7 --verbose --clock \"2026/12/30 09:00:00\"");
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

// A prize the wheel won in a session that closed before paying it is paid at the next launch, and
// the transcript says what it gave: the balance holds with it.
TEST_F(GiftsAndWheel, APrizeLeftUnpaidIsPaidAtLaunchAndTold) {
    const struct {
        int type;
        int64_t value;
        const char* told;
    } rows[] = {
        {1, 50, "the wheel gave 50 diamonds at launch"},
        {3, 2, "the wheel gave 2 bombs at launch"},
        {5, 1003, "the wheel gave 1 Rare Chest at launch"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.told);
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        ProfileAt(1003);
        WriteSave("RouletteDataSave.json", Json{{"turntabledata", Json::array()},
                                                {"_free_numer", 0},
                                                {"_next_time", "2026-12-31T00:00:00"},
                                                {"_last_type", row.type},
                                                {"_last_value", row.value}});
        Outcome r = Squad("--battles 0 --seed 7 --clock \"2026/12/30 09:00:00\"");
        EXPECT_EQ(Count(r.out, row.told), 1) << r.out;
        EXPECT_EQ(Save("RouletteDataSave.json").at("_last_value"), 0);
        const testing_support::Ledger ledger = testing_support::LedgerOf(r.out);
        const Json profile = Save("PlayerDataManage.json");
        EXPECT_EQ(profile.at("Gold").get<long long>(), ledger.gold) << r.out;
        EXPECT_EQ(profile.at("Diamonds").get<long long>(), ledger.diamonds) << r.out;
        if (row.type == 3) {
            EXPECT_GE(ledger.props.at("bomb"), 2) << r.out;
        }
    }
}
