// The challenge mode: opening at the fifteenth stage, attempts and their weekly renewal, level
// and difficulty advances, the medal exchange's daily offers, and the shape of
// "ChallengeStageManage.json".
#include "lobby/challenge_stage_manage.h"

#include <gtest/gtest.h>

#include "data/player_data_manage.h"
#include "support/data_world.h"

namespace {

using engine::DateTime;
using engine::json::Json;
using testing_support::DataWorld;
constexpr const char* kSave = "ChallengeStageManage.json";

ChallengeStageManage& Challenge() {
    return *ChallengeStageManage::_instance;
}
const ChallengeStageSaveData& Saved() {
    return Challenge()._save_data;
}

const DateTime kStart = DateTime::FromParts(2025, 3, 10, 9, 0, 0);

// A profile whose newest stage is at that position of the stage order.
void Progress(DataWorld& w, int stageLevel) {
    w.WriteSave("PlayerDataManage.json",
                Json{{"stage_level", stageLevel}, {"stage_id", 1001 + stageLevel}}.dump());
}

// Writes of the save file, once what was saved is committed.
int Saves(const DataWorld& w) {
    DataWorld::CommitSaves();
    return DataWorld::CountLog("保存文件成功:" + w.SavePath(kSave).string());
}

TEST(ChallengeStageManage, TheModeOpensAtOnceAtTheFifteenthStage) {
    DataWorld w(testing_support::ManyStages(21), kStart);
    Progress(w, 14);
    w.Launch();
    w.StepSeconds(1);
    EXPECT_FALSE(Challenge().IsChallengeStage());
    // The first day's reset cleared the exchange offers and wrote the closed mode.
    EXPECT_EQ(Saves(w), 1);
    EXPECT_EQ(w.SaveJson(kSave)["_is_open"], false);
    PlayerDataManage::_instance->_save_data.stage_level = 15;
    w.Step();
    EXPECT_TRUE(Challenge().IsChallengeStage());
    EXPECT_EQ(Saved()._play_time, 5);
    EXPECT_EQ(Saved()._difficulty, 1);
    EXPECT_EQ(Saved()._level, 1);
    EXPECT_EQ(Saved()._open_time, "2025/03/10 09:00:00");
    Json saved = w.SaveJson(kSave);
    std::vector<std::string> keys;
    for (auto it = saved.begin(); it != saved.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"_difficulty", "_level", "_open_time", "_is_open",
                                              "_play_time", "_is_item_1", "_is_item_2",
                                              "_is_item_3", "_is_item_4"}));
    EXPECT_EQ(saved["_is_open"], true);
    // Checked every frame, written only when the week's rules change something.
    w.StepSeconds(5);
    EXPECT_EQ(Saves(w), 2);
}

TEST(ChallengeStageManage, FiveDefeatsCloseTheModeUntilItsWeekIsOver) {
    DataWorld w(testing_support::ManyStages(21), kStart);
    Progress(w, 20);
    w.Launch();
    Challenge().ChallengeLevelUp();
    Challenge().ChallengeLevelUp();
    for (int i = 0; i < 5; ++i) Challenge().ReduceTime();
    EXPECT_FALSE(Challenge().IsChallengeStage());
    EXPECT_EQ(Saved()._play_time, 0);
    EXPECT_EQ(w.SaveJson(kSave)["_level"], 3);
    int saves = Saves(w);
    Challenge().ReduceTime();  // nothing left to spend: the record is written as it stands
    EXPECT_EQ(Saved()._play_time, 0);
    EXPECT_EQ(Saves(w), saves + 1);
    EXPECT_EQ(w.SaveJson(kSave)["_play_time"], 0);
    w.clock->Advance(7 * 86400 - 1);
    w.Step();
    EXPECT_FALSE(Challenge().IsChallengeStage());
    w.clock->Advance(1);
    w.Step();
    EXPECT_TRUE(Challenge().IsChallengeStage());
    EXPECT_EQ(Saved()._play_time, 5);
    EXPECT_EQ(Saved()._level, 3);  // it reopens at the level reached
    EXPECT_EQ(Saved()._open_time, w.clock->LocalNow().ToString());
}

TEST(ChallengeStageManage, AnOpenModeStartsTheNewWeekAtLevelOneKeepingItsDifficulty) {
    DataWorld w(testing_support::ManyStages(21), kStart);
    Progress(w, 15);
    w.Launch();
    Challenge().ChallengeDifficultyUp();
    Challenge().ChallengeLevelUp();
    Challenge().ReduceTime();
    Challenge().SaveData();
    w.clock->Advance(7 * 86400 + 3600);
    w.Launch();
    EXPECT_TRUE(Challenge().IsChallengeStage());
    EXPECT_EQ(Saved()._difficulty, 2);
    EXPECT_EQ(Saved()._level, 1);
    EXPECT_EQ(Saved()._play_time, 5);
    EXPECT_EQ(w.SaveJson(kSave)["_open_time"], w.clock->LocalNow().ToString());
}

TEST(ChallengeStageManage, AClockSetBackChangesNothing) {
    DataWorld w(testing_support::ManyStages(21), kStart);
    Progress(w, 15);
    w.Launch();
    Challenge().ReduceTime();
    Json before = engine::json::ToJson(Saved());
    w.clock->Advance(-30 * 86400);
    w.Launch();
    w.StepSeconds(1);
    EXPECT_EQ(engine::json::ToJson(Saved()), before);
    EXPECT_EQ(Saves(w), 0);
    EXPECT_GT(Challenge().ComputeTime().TotalDays(), 30);
}

TEST(ChallengeStageManage, TheLastLevelOfTheLastDifficultyRestartsThatDifficulty) {
    DataWorld w(testing_support::ManyStages(21), kStart);
    Progress(w, 15);
    w.Launch();
    Challenge().ChallengeDifficultyUp();
    EXPECT_EQ(Saved()._difficulty, 2);
    for (int level = 1; level < 15; ++level) Challenge().ChallengeLevelUp();
    EXPECT_EQ(Saved()._level, 15);
    ASSERT_TRUE(Challenge().GetStageData());
    EXPECT_EQ(Challenge().GetStageData()->ID, 215);
    // Level advances in a battle are written when the stage ends.
    EXPECT_EQ(w.SaveJson(kSave)["_level"], 1);
    Challenge().ChallengeDifficultyUp();  // the fixture table has two difficulties
    EXPECT_EQ(Saved()._difficulty, 2);
    EXPECT_EQ(Saved()._level, 1);
    EXPECT_EQ(w.SaveJson(kSave)["_difficulty"], 2);
    Challenge().ChallengeLevelUp();
    Challenge()._save_data._level = 16;
    EXPECT_EQ(Challenge().GetStageData(), nullptr);
}

TEST(ChallengeStageManage, TheExchangeOffersAreTakenOnceADay) {
    DataWorld w(testing_support::ManyStages(21), kStart);
    w.Launch();
    int saves = Saves(w);
    EXPECT_EQ(saves, 1);  // the first day's reset
    const Json fresh = w.SaveJson(kSave);
    // Each call in a frame of its own.
    for (int index : {0, 5, -1}) {
        Challenge().ShopTime(index);
        w.Step();
    }
    EXPECT_EQ(Saves(w), saves + 3);  // no flag changed, each call still saves
    EXPECT_EQ(w.SaveJson(kSave), fresh);
    for (int index : {2, 4, 2}) {
        Challenge().ShopTime(index);
        w.Step();
    }
    EXPECT_EQ(Saves(w), saves + 6);
    Json saved = w.SaveJson(kSave);
    EXPECT_EQ(saved["_is_item_1"], false);
    EXPECT_EQ(saved["_is_item_2"], true);
    EXPECT_EQ(saved["_is_item_4"], true);
    // Same day: kept. Next day: every offer is back.
    w.clock->Advance(3600);
    w.Launch();
    EXPECT_TRUE(Saved()._is_item_2);
    w.clock->Advance(86400);
    w.Launch();
    EXPECT_FALSE(Saved()._is_item_2);
    EXPECT_FALSE(Saved()._is_item_4);
    EXPECT_EQ(w.SaveJson(kSave)["_is_item_2"], false);
    // A reset with nothing to clear still writes.
    w.clock->Advance(86400);
    w.Launch();
    EXPECT_EQ(Saves(w), 1);
}

TEST(ChallengeStageManage, AnAdvertUnlockGivesOneAttempt) {
    DataWorld w(testing_support::ManyStages(21), kStart);
    w.Launch();
    Challenge().AdsUnlock();
    EXPECT_TRUE(Challenge().IsChallengeStage());
    EXPECT_EQ(Saved()._play_time, 1);
    EXPECT_EQ(w.SaveJson(kSave)["_play_time"], 1);
}

TEST(ChallengeStageManage, TheWeekLeftCountsFromItsStart) {
    DataWorld w(testing_support::ManyStages(21), kStart);
    Progress(w, 15);
    w.Launch();
    w.clock->Advance(2 * 86400 + 3600);
    EXPECT_EQ(Challenge().ComputeTime().TotalSeconds(), 5 * 86400 - 3600);
}

TEST(ChallengeStageManage, ARestartRestoresTheModeExactly) {
    DataWorld w(testing_support::ManyStages(21), kStart);
    Progress(w, 15);
    w.Launch();
    Challenge().ChallengeDifficultyUp();
    Challenge().ReduceTime();
    Challenge().ShopTime(3);
    Json before = engine::json::ToJson(Saved());
    w.clock->Advance(600);
    w.Launch();
    EXPECT_EQ(engine::json::ToJson(Saved()), before);
    EXPECT_EQ(Saves(w), 0);
}

TEST(ChallengeStageManage, NothingIsWrittenOverAFileThatWasNotRead) {
    DataWorld w(testing_support::ManyStages(21), kStart);
    w.WriteSave(kSave, Json{{"_difficulty", 3}, {"_is_item_1", true}}.dump());
    w.Launch(false);  // no save service: the file cannot be read
    auto* object = engine::GameObject::Create("challenge");
    object->AddComponent<ChallengeStageManage>();
    Challenge().ShopTime(2);
    Challenge().UpdateByDay();
    EXPECT_EQ(DataWorld::CountLog("ChallengeStageManage.json not saved: it has not been read"), 2);
    EXPECT_EQ(w.SaveJson(kSave), (Json{{"_difficulty", 3}, {"_is_item_1", true}}));
}

// An unreadable week start is mended to now, and the week goes on with the attempts and the
// level it had: a date that cannot be read grants no new week.
TEST(ChallengeStageManage, AWeekStartThatCannotBeReadIsCountedFromNowWithItsAttempts) {
    DataWorld w(testing_support::ManyStages(21), kStart);
    Progress(w, 15);
    w.WriteSave(kSave, Json{{"_open_time", "3/10/2025 9:00:00 AM"},
                            {"_is_open", true},
                            {"_level", 4},
                            {"_play_time", 2}}
                           .dump());
    w.Launch();
    EXPECT_EQ(DataWorld::CountLog("ChallengeStageManage.json: _open_time \"3/10/2025 9:00:00 AM\" "
                                  "is not a date; set to \"2025/03/10 09:00:00\""),
              1);
    EXPECT_EQ(Saved()._open_time, "2025/03/10 09:00:00");
    EXPECT_EQ(Saved()._level, 4);
    EXPECT_EQ(Saved()._play_time, 2);
    w.clock->Advance(7 * 24 * 3600);
    w.Step();
    EXPECT_EQ(Saved()._level, 1);
    EXPECT_EQ(Saved()._play_time, 5);
}

}  // namespace
