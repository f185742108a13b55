// The stage run without a squad on the field: gold scaling, kill counts, death effects, the
// defeat end, the stage save and its reload.
#include <cmath>
#include <limits>

#include "data/read_chest_data.h"
#include "data/read_stage_data.h"
#include "lobby/buff_data_manage.h"
#include "support/battle_world.h"

using testing_support::BattleWorld;

namespace {

// Start sets up a run directly through InitStage, without loading a battle scene. The tests then
// report kills and rescues by calling the stage themselves, as the battle would, and read the
// counters, the profile and the save file. SetUp has launched the world already, so a test that
// needs a reload launches it a second time.
class StageRunTest : public ::testing::Test {
  protected:
    void SetUp() override { world.Launch(); }
    // The type and the id are written first because InitStage takes no arguments and works from
    // these fields. Calling Start again begins a new run in the same world.
    void Start(int stage_id, int type = 0) {
        world.Stage()._stage_type = type;
        world.Stage()._stage_now_id = stage_id;
        world.Stage().InitStage();
    }
    BattleWorld world;
};

struct GoldCase {
    int level;
    int64_t base;
    double expected;
};

TEST_F(StageRunTest, GoldScalesWithTheStageLevelContinuouslyAcrossTheBands) {
    const GoldCase cases[] = {
        {0, 10, 10},
        {1, 1000, 1150},
        {50, 1000, 1083657.0},        // 1.15^50
        {51, 1000, 1083656.4 * 1.1},  // the second band starts where the first ends
        {100, 10, 1272114.84},        // 1083.6564 x 1.1^50 = 127211.484 per unit
        {101, 10, 127211.484 * 1.05 * 10},
    };
    for (const auto& c : cases) {
        world.Stage()._stage_type = 0;
        // The level is written straight into the stage, so bands that no stage in the data may
        // reach can be tried without starting a run.
        world.Stage()._stage_level = c.level;
        double got = static_cast<double>(world.Stage().GetStageGold(c.base));
        // The relative part of the leeway absorbs rounding in the powers, and the 1 absorbs the
        // cut to a whole number. For level 50 that allows about 10.8 + 1 = 11.8.
        EXPECT_NEAR(got, c.expected, c.expected * 1e-5 + 1) << "level " << c.level;
    }
}

TEST_F(StageRunTest, TheCompletedStageCountStopsAtItsLimit) {
    // One more than the largest int would overflow, which is undefined in C++, so starting a stage
    // has to leave the count where it is.
    world.Profile()._save_data._complete_common_number = std::numeric_limits<int>::max();
    Start(1011);
    EXPECT_EQ(world.Profile()._save_data._complete_common_number, std::numeric_limits<int>::max());
}

TEST_F(StageRunTest, KillsCountGoldExperienceAndTheRemainingEnemies) {
    Start(1011);  // level 10
    ASSERT_EQ(world.Stage()._stage_level, 10);
    // The number of enemies comes from the stage data, so the test checks the change and not a
    // fixed total.
    const int remaining = world.Stage().Remaining_Enemy();
    world.Stage().Kill_Enemy(1001);  // Gold 3, Exp 1: trunc(1.15^10 x 3) = 12
    EXPECT_EQ(world.Stage().gold_number, 12);
    EXPECT_EQ(world.Stage().exp_number, 1);
    EXPECT_EQ(world.Stage().Remaining_Enemy(), remaining - 1);

    // A 20 % gold buff of the account: trunc(1.2 x 12) = 14 more.
    auto buff = std::make_shared<DataStruct::BuffStruct>();
    buff->Type = DataStruct::BuffType::UP_GOLD;
    buff->UpType = 1;
    buff->UpNumber = 20;
    BuffDataManage::_instance->_buff_list = {buff};
    world.Stage().Kill_Enemy(1001);
    EXPECT_EQ(world.Stage().gold_number, 12 + 14);

    world.Stage().Kill_BOSS(9001);
    EXPECT_EQ(world.Stage().kill_boss, 1);
    // A boss has its own counter and is not added to kill_enemy, but it does lower the remaining
    // count: two enemies and one boss make three.
    EXPECT_EQ(world.Stage().kill_enemy, 2);
    EXPECT_EQ(world.Stage().Remaining_Enemy(), remaining - 3);
}

TEST_F(StageRunTest, AStartedStageKeepsNoCountOfTheRunBefore) {
    Start(1001);
    world.Stage().Kill_Enemy(1001);
    world.Stage().RescueNumber();
    world.StepSeconds(1);
    // The same stage starts again without StageOver in between, so the reset has to come from the
    // start, not from the end of the run before.
    Start(1001);
    EXPECT_EQ(world.Stage().kill_enemy, 0);
    EXPECT_EQ(world.Stage().rescue_number, 0);
    EXPECT_EQ(world.Stage().gold_number, 0);
    EXPECT_FLOAT_EQ(world.Stage().stage_time, 0);
    world.StepSeconds(0.5);
    EXPECT_NEAR(world.Stage().stage_time, 0.5f, 0.02f);
}

TEST_F(StageRunTest, AtMostFiveDeathEffectsStay) {
    std::vector<engine::GameObject*> fx;
    for (int i = 0; i < 6; ++i) {
        fx.push_back(engine::GameObject::Create("fx" + std::to_string(i)));
        world.Stage().AddEnemyEffect(fx.back());
    }
    // The step lets the removal of the oldest effect take hold before the objects are looked up by
    // name.
    world.Step();
    EXPECT_EQ(world.Stage()._death_enemy_effect.size(), 5u);
    EXPECT_FALSE(world.Stage()._death_enemy_effect.front().Get() == nullptr);
    EXPECT_EQ(engine::GameObject::Find("fx0"), nullptr);
    EXPECT_NE(engine::GameObject::Find("fx1"), nullptr);
}

TEST(StageScore, StarsCountEveryThresholdReachedInAnyOrder) {
    struct Case {
        int score;
        std::vector<int> list;
        int stars;
    };
    // A score equal to a threshold reaches it, so 600 earns three stars. The list 600, 100, 300
    // with a score of 350 shows that counting cannot stop at the first threshold missed: that
    // would give 0 instead of 2.
    const Case cases[] = {
        {299, {100, 300, 600}, 1},
        {600, {100, 300, 600}, 3},
        {350, {600, 100, 300}, 2},
        {0, {}, 0},
        {99, {100}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StageDataManage::GetScoreNumber(c.score, c.list), c.stars);
}

TEST_F(StageRunTest, DefeatWithoutSquadCreditsKillsOnceAndSavesZeroStars) {
    Start(1001);
    world.Stage().Kill_Enemy(1001);
    const int64_t gold = world.Profile().GetGoldNumber();
    world.Stage().StageOver();
    EXPECT_TRUE(world.Stage().is_stage_over);
    EXPECT_EQ(world.Stage()._star_number, 0);
    EXPECT_EQ(world.Stage()._stage_score, 0);
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 3);
    // The save is compared as exact text, so a change of field names, order or spacing fails here.
    EXPECT_EQ(world.ReadSave(StageDataManage::kSaveFile), R"([{"stage_id":1001,"star_number":0}])");
    EXPECT_EQ(world.Stage().GetStarNumber(1001), 0);
    // Zero stars means played and lost, while -1 means the stage has no record at all.
    EXPECT_EQ(world.Stage().GetStarNumber(1002), -1);
    EXPECT_EQ(world.Profile().GetNowLevelID(), 1001);

    // A second end of the same run grants nothing more.
    world.Stage().StageOver();
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 3);
}

TEST_F(StageRunTest, AnUnreadableSaveIsSetAsideAndTheRunStartsFresh) {
    {
        // The inner block closes the stream, so the text is on disk before the second launch reads
        // it.
        std::ofstream out(world.data / StageDataManage::kSaveFile,
                          std::ios::binary | std::ios::trunc);
        // The text is encrypted as a save is, so decrypting works and it is the JSON parsing that
        // fails.
        out << RSAEncryption::Encrypt("{not json");
    }
    world.Launch();
    EXPECT_TRUE(world.Stage()._save_data.empty());
    int kept = 0;
    // Names are matched by their beginning, so a copy with something added after the file name
    // counts too.
    for (const auto& e : std::filesystem::directory_iterator(world.data))
        if (e.path().filename().string().rfind("StageDataManage.json", 0) == 0) ++kept;
    EXPECT_GE(kept, 1);
}

TEST_F(StageRunTest, UpRewardPaysOnceAndKeepsChestsWithoutUpgrade) {
    Start(1001);
    world.Stage().Kill_Enemy(1001);
    world.Stage().StageOver();
    world.Stage()._reward_list = {1001, 1004};
    // With an upgrade id of 0 the chest has nothing to become, so 1004 must stay in the list while
    // 1001 turns into 1002.
    ReadChestData::_instance->GetStructData(1004)->UP_ID = 0;
    const int64_t gold = world.Profile().GetGoldNumber();
    world.Stage().UpReward();
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 3);
    EXPECT_EQ(world.Stage().gold_number, 6);
    EXPECT_EQ(world.Stage()._reward_list, (std::vector<int>{1002, 1004}));
    // The second call must change nothing: neither the profile's gold nor the run's, and chest
    // 1002 must not be upgraded again.
    world.Stage().UpReward();
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 3);
    EXPECT_EQ(world.Stage().gold_number, 6);
    EXPECT_EQ(world.Stage()._reward_list, (std::vector<int>{1002, 1004}));
}

}  // namespace
