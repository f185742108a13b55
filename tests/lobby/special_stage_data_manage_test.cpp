// The special stage: chances to open after minutes of play once the player is far enough, ten
// minutes open on the device clock, closing by its battle or its time, and the shape of
// "SpecialStageDataManage.json".
#include "lobby/special_stage_data_manage.h"

#include <gtest/gtest.h>

#include "data/player_data_manage.h"
#include "scenes/game_services.h"
#include "support/data_world.h"

namespace {

using engine::DateTime;
using engine::json::Json;
using testing_support::DataWorld;
constexpr const char* kSave = "SpecialStageDataManage.json";

SpecialStageDataManage& Special() {
    return *SpecialStageDataManage::_instance;
}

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

TEST(SpecialStageDataManage, NothingOpensBeforeTheSixthStage) {
    DataWorld w(testing_support::ManyStages(10));
    Progress(w, 5);
    w.Launch();
    w.StepSeconds(700);
    EXPECT_EQ(Special().IsSpecialStage(), 0);
    EXPECT_EQ(Special()._pass_special_time, 0);
    EXPECT_FALSE(w.HasSave(kSave));
}

TEST(SpecialStageDataManage, TheFirstChanceComesAfterFourMinutesAndTheStageOpensByTen) {
    DataWorld w(testing_support::ManyStages(10));
    Progress(w, 6);
    w.Launch();
    w.StepSeconds(239.5);
    EXPECT_EQ(Special().IsSpecialStage(), 0);
    EXPECT_EQ(Special().countTime, 0);
    EXPECT_NEAR(Special()._pass_special_time, 239.5, 0.1);
    w.StepSeconds(1);
    // Either the first even chance opened it, or the first checkpoint is marked.
    if (Special().IsSpecialStage() == 0) {
        EXPECT_EQ(Special().countTime, 1);
    } else {
        EXPECT_EQ(Special().countTime, 0);
    }
    w.StepSeconds(361);
    EXPECT_NE(Special().IsSpecialStage(), 0);
}

TEST(SpecialStageDataManage, EachCheckpointGivesOneEvenChance) {
    DataWorld w(testing_support::ManyStages(10));
    Progress(w, 6);
    w.Launch();
    int opened = 0;
    const int trials = 200;
    for (int i = 0; i < trials; ++i) {
        Special().SpecialStageComplete();
        Special()._pass_special_time = 299.99f;
        Special().countTime = 1;
        w.Step();
        if (Special().IsSpecialStage() != 0) {
            ++opened;
        } else {
            EXPECT_EQ(Special().countTime, 2);
            w.Step();  // the same checkpoint gives no second draw
            EXPECT_EQ(Special().IsSpecialStage(), 0);
        }
    }
    EXPECT_GT(opened, trials * 3 / 10);
    EXPECT_LT(opened, trials * 7 / 10);
}

TEST(SpecialStageDataManage, AnOpeningIsSavedWithItsKindAndTime) {
    DataWorld w(testing_support::ManyStages(10), DateTime::FromParts(2025, 3, 10, 14, 5, 9));
    w.Launch();
    int kinds[3] = {};
    for (int i = 0; i < 60; ++i) {
        Special().EnterSpecialLevel();
        int kind = Special().IsSpecialStage();
        ASSERT_TRUE(kind == 1 || kind == 2);
        kinds[kind] += 1;
    }
    EXPECT_GT(kinds[1], 10);
    EXPECT_GT(kinds[2], 10);
    Json saved = w.SaveJson(kSave);
    std::vector<std::string> keys;
    for (auto it = saved.begin(); it != saved.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"is_special_stage", "special_type", "special_time",
                                              "_last_type"}));
    EXPECT_EQ(saved["is_special_stage"], true);
    EXPECT_EQ(saved["special_type"], Special().IsSpecialStage());
    EXPECT_EQ(saved["special_time"], "2025/03/10 14:05:09");
}

TEST(SpecialStageDataManage, AStageStaysOpenTenMinutesThenClosesOnTheNextQuery) {
    DataWorld w(testing_support::ManyStages(10));
    w.Launch();
    Special().EnterSpecialLevel();
    int kind = Special().IsSpecialStage();
    w.clock->Advance(9 * 60 + 59);
    EXPECT_DOUBLE_EQ(Special().ComputeTime(), 1.0);
    EXPECT_EQ(Special().IsSpecialStage(), kind);
    w.clock->Advance(1);
    EXPECT_DOUBLE_EQ(Special().ComputeTime(), 0.0);
    EXPECT_EQ(Special().IsSpecialStage(), 0);
    EXPECT_EQ(Special()._save_data._last_type, kind);
    EXPECT_EQ(w.SaveJson(kSave)["is_special_stage"], false);
    EXPECT_EQ(w.SaveJson(kSave)["_last_type"], kind);
}

TEST(SpecialStageDataManage, TheEndOfItsBattleClosesTheStageAndEveryCloseIsWritten) {
    DataWorld w(testing_support::ManyStages(10));
    w.Launch();
    Special().EnterSpecialLevel();
    int kind = Special().IsSpecialStage();
    Special().SpecialStageComplete();  // won or lost alike
    EXPECT_EQ(Special().IsSpecialStage(), 0);
    EXPECT_EQ(Special()._save_data._last_type, kind);
    EXPECT_EQ(w.SaveJson(kSave)["_last_type"], kind);
    Special().RestartSpecialStage();
    EXPECT_EQ(Special().IsSpecialStage(), kind);
    Special().SpecialStageComplete();
    // The countdown of a closed stage closes nothing; a second close takes the closed kind, 0.
    int saves = Saves(w);
    w.clock->Advance(3600);
    EXPECT_DOUBLE_EQ(Special().ComputeTime(), 0.0);
    EXPECT_EQ(Saves(w), saves);
    Special().SpecialStageComplete();
    EXPECT_EQ(Special()._save_data._last_type, 0);
    EXPECT_EQ(w.SaveJson(kSave)["_last_type"], 0);
    EXPECT_EQ(Saves(w), saves + 1);
}

// The save is read when the manager first becomes active, the frame after it wakes; the opening
// count waits for it.
TEST(SpecialStageDataManage, TheSaveIsReadWhenFirstActive) {
    DataWorld w(testing_support::ManyStages(10));
    Progress(w, 8);
    w.WriteSave(kSave, Json{{"is_special_stage", true},
                            {"special_type", 1},
                            {"special_time", w.clock->LocalNow().ToString()},
                            {"_last_type", 2}}
                           .dump());
    w.Launch(false);
    GameServices::CreateRoot();
    EXPECT_EQ(Special().IsSpecialStage(), 0) << "a fresh record until the first frame";
    w.Step();
    EXPECT_EQ(Special().IsSpecialStage(), 1);
    EXPECT_EQ(Special()._save_data._last_type, 2);
    EXPECT_EQ(Special()._pass_special_time, 0) << "an open stage counts no play time";
}

TEST(SpecialStageDataManage, AnOpenStageOutlivesARestartWithinItsTenMinutes) {
    DataWorld w(testing_support::ManyStages(10));
    Progress(w, 8);
    w.Launch();
    w.StepSeconds(100);
    EXPECT_GT(Special()._pass_special_time, 99.0f);
    Special().EnterSpecialLevel();
    Json before = engine::json::ToJson(Special()._save_data);
    w.clock->Advance(5 * 60);
    w.Launch();
    EXPECT_EQ(engine::json::ToJson(Special()._save_data), before);
    EXPECT_DOUBLE_EQ(Special().ComputeTime(), 300.0);
    EXPECT_EQ(Saves(w), 0);
    // Closed, the count toward the next opening starts again from 0 at each launch.
    Special().SpecialStageComplete();
    w.StepSeconds(50);
    w.Launch();
    EXPECT_LT(Special()._pass_special_time, 0.1f);  // the launch frame only
    EXPECT_EQ(Special().countTime, 0);
    EXPECT_EQ(Special().IsSpecialStage(), 0);
}

TEST(SpecialStageDataManage, AnOpeningTimeThatCannotBeReadClosesTheStage) {
    DataWorld w(testing_support::ManyStages(10));
    w.WriteSave(kSave, Json{{"is_special_stage", true},
                            {"special_type", 2},
                            {"special_time", "10/03/2025 2:05 PM"}}
                           .dump());
    w.Launch();
    EXPECT_EQ(DataWorld::CountLog("SpecialStageDataManage.json: special_time \"10/03/2025 2:05 "
                                  "PM\" is not a date"),
              1);
    EXPECT_EQ(Special().IsSpecialStage(), 0);
    EXPECT_DOUBLE_EQ(Special().ComputeTime(), 0.0);
    EXPECT_EQ(Special()._save_data._last_type, 2);
}

}  // namespace
