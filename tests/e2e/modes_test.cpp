// `squad play` in the endless stage, the boss stage, the challenge and the medal exchange, each
// on a data folder prepared for it with an injected clock; the saves show what changed.
#include <regex>

#include "support/squad_run.h"

using engine::json::Json;
using testing_support::Count;
using testing_support::Noun;

namespace {

class Modes : public testing_support::SquadRun {
  protected:
    static constexpr const char* kClock = "--clock \"2026/12/30 09:00:00\"";
    // The special stage of that kind open since a minute before the clock.
    void SpecialOpen(int kind) const {
        WriteSave("SpecialStageDataManage.json", Json{{"is_special_stage", true},
                                                      {"special_type", kind},
                                                      {"special_time", "2026/12/30 08:59:00"},
                                                      {"_last_type", 0}});
    }
    // A challenge week begun a day before the clock.
    void ChallengeOpen(int attempts, int level = 1) const {
        WriteSave("ChallengeStageManage.json", Json{{"_difficulty", 1},
                                                    {"_level", level},
                                                    {"_open_time", "2026/12/29 09:00:00"},
                                                    {"_is_open", true},
                                                    {"_play_time", attempts},
                                                    {"_is_item_1", false},
                                                    {"_is_item_2", false},
                                                    {"_is_item_3", false},
                                                    {"_is_item_4", false}});
    }
    static int Number(const std::string& out, const std::string& pattern) {
        std::smatch m;
        return std::regex_search(out, m, std::regex(pattern)) ? std::stoi(m[1]) : -1;
    }
};

TEST_F(Modes, AnEndlessStageLostEndsOnItsResultWithTheKillsAgainstTheBest) {
    ProfileAt(1030);
    SpecialOpen(1);
    Outcome r = Squad(std::string("--battles 1 --hands-off ") + kClock);
    EXPECT_TRUE(r.Has("tap the endless stage on the stage map")) << r.out;
    EXPECT_TRUE(r.Has("(endless stage)")) << r.out;
    const int kills = Number(r.out, R"(endless stage over: (\d+) kills? against the best of \d+)");
    ASSERT_GE(kills, 0) << r.out;
    EXPECT_EQ(Save("PlayerDataManage.json").at("specialStage_monster_number"), kills);
    EXPECT_EQ(Save("SpecialStageDataManage.json").at("is_special_stage"), false);
    EXPECT_EQ(Save("SpecialStageDataManage.json").at("_last_type"), 1);
    EXPECT_TRUE(r.Has("tap back on the result screen")) << r.out;
    // The summary names the mode and gives the screen's verdict (victory, whatever the run) with
    // the score against the best and the stars the screen counted.
    const int stars =
        Number(r.out, R"(endless stage over: \d+ kills? against the best of \d+, (\d+) stars?)");
    ASSERT_GE(stars, 0) << r.out;
    EXPECT_TRUE(r.Has("  stage 1030 (endless stage): won, " + Noun(kills, "kill") +
                      " against the best of " + std::to_string(kills) +
                      (kills > 0 ? " (a new best), " : ", ") + Noun(stars, "star") + ", "))
        << r.out;
}

TEST_F(Modes, ABossStageBringsItsBossesOneAfterAnother) {
    ProfileAt(1007);
    SpecialOpen(2);
    Outcome r = Squad(std::string("--battles 1 ") + kClock);
    const int bosses = Number(r.out, R"(boss stage over: (\d+) bosses)");
    ASSERT_GE(bosses, 2) << r.out;  // at least one boss came after another fell
    // Each kill is told once, by its boss's death.
    EXPECT_EQ(Count(r.out, "boss dies: "), bosses) << r.out;
    EXPECT_EQ(Count(r.out, "boss down"), 0) << r.out;
    EXPECT_EQ(Count(r.out, "boss arrives"), bosses + 1) << r.out;
    EXPECT_EQ(Save("PlayerDataManage.json").at("specialStage_boss_number"), bosses);
    const int stars =
        Number(r.out, R"(boss stage over: \d+ bosses against the best of \d+, (\d+) stars?)");
    ASSERT_GE(stars, 0) << r.out;
    EXPECT_TRUE(r.Has("  stage 1007 (boss stage): won, " + std::to_string(bosses) +
                      " bosses against the best of " + std::to_string(bosses) + " (a new best), " +
                      Noun(stars, "star") + ", "))
        << r.out;
    EXPECT_TRUE(r.Has("summary: 1 battle, 1 won, 0 lost; " + Noun(stars, "star"))) << r.out;
}

TEST_F(Modes, AChallengeFollowsAStageAndItsEndIsSaved) {
    ProfileAt(1017);
    ChallengeOpen(5, 14);  // the last two levels of difficulty 1
    Outcome r = Squad(std::string("--battles 2 ") + kClock);
    ASSERT_TRUE(r.Has("tap fight challenge difficulty 1 level 14")) << r.out;
    // The battle is told by the challenge's place, not by a stage id.
    EXPECT_EQ(Count(r.out, "battle on challenge difficulty 1 level 14\n"), 1) << r.out;
    const Json saved = Save("ChallengeStageManage.json");
    if (r.Has("challenge defeat")) {
        EXPECT_EQ(saved.at("_play_time"), 4) << r.out;  // a defeat spends an attempt
        if (Number(r.out, R"(challenge defeat: (\d+) medals?)") > 0) {
            EXPECT_EQ(saved.at("_level"), 15) << r.out;  // level 14 was cleared
        }
    } else {
        // Both levels cleared: the next difficulty at level 1, no attempt spent.
        ASSERT_TRUE(r.Has("challenge victory")) << r.out;
        EXPECT_EQ(saved.at("_play_time"), 5) << r.out;
        EXPECT_EQ(saved.at("_difficulty"), 2) << r.out;
        EXPECT_EQ(saved.at("_level"), 1) << r.out;
    }
    // The medals of the cleared levels reach the profile (less what the exchange took after).
    const int medals = Number(r.out, R"(challenge (?:victory|defeat): (\d+) medals?)");
    int traded = 0;
    const std::regex trade(R"(trade (\d+) medals)");
    for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), trade);
         it != std::sregex_iterator(); ++it)
        traded += std::stoi((*it)[1]);
    EXPECT_GE(Save("PlayerDataManage.json").value("Merit", 0) + traded, medals) << r.out;
    // The summary's challenge row: where it began, the banner's verdict and the medals.
    EXPECT_TRUE(r.Has("  challenge difficulty 1 level 14: " +
                      std::string(r.Has("challenge victory") ? "won" : "lost") + ", " +
                      Noun(medals, "medal") + ", "))
        << r.out;
}

TEST_F(Modes, AMedalTradeMovesMedalsAndDiamondsOnce) {
    WriteSave("PlayerDataManage.json", Json{{"Level", 1},
                                            {"stage_id", 1017},
                                            {"stage_level", 16},
                                            {"guideSetp", 2},
                                            {"Merit", 100},
                                            {"Diamonds", 7}});
    ChallengeOpen(0);
    Outcome r = Squad(std::string("--battles 1 --stage 1017 ") + kClock);
    EXPECT_EQ(Count(r.out, "trade 90 medals for 15 diamonds"), 1) << r.out;
    const Json profile = Save("PlayerDataManage.json");
    EXPECT_EQ(profile.at("Merit"), 10);
    // 7 + 15 traded, with what the shop's errands took and spent beside it.
    int diamonds = 7 + 15;
    const std::regex free(R"(claim (\d+) free diamonds?)"), spent(R"(buy .* for (\d+) diamonds?)");
    for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), free);
         it != std::sregex_iterator(); ++it)
        diamonds += std::stoi((*it)[1]);
    for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), spent);
         it != std::sregex_iterator(); ++it)
        diamonds -= std::stoi((*it)[1]);
    EXPECT_GE(profile.at("Diamonds").get<int>(), diamonds) << r.out;
    EXPECT_EQ(Save("ChallengeStageManage.json").at("_is_item_2"), true);
}

}  // namespace
