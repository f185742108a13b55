// `squad play` as a player runs it: the executable in a temporary data folder, its transcript
// and the save files it leaves. Every run must end by itself, exit 0 and log no error.
#include <regex>

#include "support/squad_run.h"
#include "support/transcript_ledger.h"

using engine::json::Json;
using testing_support::Count;

namespace {
using Play = testing_support::SquadRun;
}  // namespace

TEST_F(Play, FirstLaunchIsLedThroughTheGuidedBattleBackToTheLobby) {
    // Verbose: the analytics and the scene loads are read too.
    Outcome r = Squad("--battles 0 --verbose");
    EXPECT_TRUE(r.Has("battle on stage 1001 (the guided first battle)")) << r.out;
    EXPECT_GE(Count(r.out, "tap the guide's dialogue"), 5) << r.out;
    EXPECT_TRUE(r.Has("victory on stage 1001")) << r.out;
    EXPECT_TRUE(r.Has("\"StarLevel\"")) << r.out;
    // Back in the lobby the guide's closing line was shown and its end saved.
    const std::string lobby = r.out.substr(r.out.rfind("scene UIScenes"));
    EXPECT_NE(lobby.find("tap the guide's dialogue"), std::string::npos) << lobby;
    EXPECT_EQ(Save("PlayerDataManage.json").at("guideSetp"), 2);
    EXPECT_EQ(Save("PlayerDataManage.json").at("stage_id"), 1002);
    EXPECT_GE(Stars()[1001], 1);
}

TEST_F(Play, ThreeWinsInARowUnlockTheNextStagesWithTheirStarsAndChests) {
    Outcome r = Squad("--battles 2");
    for (int stage : {1001, 1002, 1003})
        EXPECT_TRUE(r.Has("victory on stage " + std::to_string(stage))) << r.out;
    EXPECT_EQ(Count(r.out, "tap the better reward"), 3) << r.out;
    EXPECT_EQ(Save("PlayerDataManage.json").at("stage_id"), 1004);
    const auto stars = Stars();
    for (int stage : {1001, 1002, 1003}) {
        EXPECT_GE(stars.count(stage) ? stars.at(stage) : 0, 1) << stage;
        EXPECT_LE(stars.count(stage) ? stars.at(stage) : 0, 3) << stage;
    }
    // Each earned star brought a chest (the better reward upgrades them), beside the chests the
    // gift packs and the wheel gave.
    int starTotal = 0;
    for (const auto& [id, n] : stars) starTotal += n;
    const Json chests = Save("ChestDataManage.json");
    ASSERT_TRUE(chests.is_array()) << chests.dump();
    EXPECT_FALSE(chests.empty()) << chests.dump();
    EXPECT_LE(static_cast<int>(chests.size()), starTotal + testing_support::LedgerOf(r.out).chests)
        << chests.dump();
    EXPECT_TRUE(r.Has("summary: 3 battles, 3 won, 0 lost")) << r.out;
    EXPECT_TRUE(r.Has("  stage 1001 (ordinary, guided): won, ")) << r.out;
    EXPECT_TRUE(r.Has("  stage 1003 (ordinary): won, ")) << r.out;
}

TEST_F(Play, ASquadLeftWithoutInputOnAFarStageLosesAndTheDefeatIsCredited) {
    ProfileAt(1030);
    Outcome r = Squad("--battles 1 --hands-off");
    // Every member's fall is told by its role, the last one's as the end of the squad, before
    // the result screen.
    EXPECT_TRUE(r.Has("the captain falls: ")) << r.out;
    EXPECT_EQ(Count(r.out, ", the last of the squad\n"), 1) << r.out;
    EXPECT_LT(r.out.find(", the last of the squad"), r.out.find("screen result screen")) << r.out;
    const std::regex fall(
        R"((?:a soldier|the captain) falls: ([A-Z][a-z]+)(?: \(squad of \d+\)|, the last))");
    EXPECT_EQ(std::distance(std::sregex_iterator(r.out.begin(), r.out.end(), fall),
                            std::sregex_iterator()),
              Count(r.out, " falls: "))
        << r.out;
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(r.out, m, std::regex(R"(defeat on stage 1030: 0 stars, (\d+) kills)")))
        << r.out;
    EXPECT_TRUE(r.Has("summary: 1 battle, 0 won, 1 lost")) << r.out;
    EXPECT_TRUE(r.Has("  stage 1030 (ordinary): lost, 0 stars, " + m[1].str() + " kills")) << r.out;
    EXPECT_EQ(Save("PlayerDataManage.json").at("stage_id"), 1030);
    EXPECT_EQ(Stars()[1030], 0);
    EXPECT_EQ(Count(r.out, "screen result screen"), 1) << r.out;
}

TEST_F(Play, ARelaunchTheNextDayRunsTheDailyReset) {
    Outcome first = Squad("--battles 0 --clock '2027/01/05 10:00:00'");
    const Json before = Save("PlayerDataManage.json");
    // The first day's reset clears the medal exchange offers and saves the challenge mode.
    EXPECT_FALSE(Save("ChallengeStageManage.json").at("_is_open").get<bool>());
    Outcome same = Squad("--battles 0 --clock '2027/01/05 18:00:00'");
    EXPECT_EQ(Save("PlayerDataManage.json").at("_sign_day_number"), before.at("_sign_day_number"));
    Outcome next = Squad("--battles 0 --verbose --clock '2027/01/06 09:00:00'");
    const Json after = Save("PlayerDataManage.json");
    EXPECT_EQ(after.at("signInDay").get<int>(), before.at("signInDay").get<int>() + 1);
    EXPECT_EQ(after.at("_sign_day_number").get<int>(),
              before.at("_sign_day_number").get<int>() + 1);
    EXPECT_EQ(after.at("guideSetp"), 2);
    // The new day's tasks were drawn and saved at the launch, the challenge mode saved again.
    EXPECT_TRUE(next.Has("TaskDataManage.json")) << next.out;
    EXPECT_TRUE(next.Has("ChallengeStageManage.json")) << next.out;
}

TEST_F(Play, AStageAskedForIsChosenOnTheMapWhenItIsOpen) {
    const struct {
        int asked;
        const char* expect;
    } rows[] = {
        {1001, "battle on stage 1001"},  // below the fight button: the map is dragged first
        {1003, "battle on stage 1003"},
        {1010, "stage 1010 is not open on the map; playing stage 1004"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.asked);
        ProfileAt(1004, 3);
        Outcome r = Squad("--battles 1 --stage " + std::to_string(row.asked));
        EXPECT_TRUE(r.Has(row.expect)) << r.out;
        EXPECT_EQ(Count(r.out, "battle on stage"), 1) << r.out;
    }
}
