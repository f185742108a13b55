// The ordinary stage as the spawner runs it: the opening enemies, each wave spread over its
// time at far spawn points, the cap, the wave crates, the stage boss, rescue soldiers and the
// one victory once every enemy is down.
#include <map>
#include <set>

#include "data/read_stage_data.h"
#include "enemies/boss_common.h"
#include "enemy_world.h"

namespace enemy_test {
namespace {

struct Spawn {
    float time;
    float distance;
    bool boss;
};

class WaveSpawner : public ::testing::Test {
  protected:
    void SetUp() override { w.Launch(); }

    // Notes every object that joins the enemy container from now on.
    void Watch(std::vector<Spawn>& out) {
        for (engine::Transform* t : w.container->GetTransform()->Children()) {
            uint64_t id = t->GetGameObject()->InstanceId();
            if (!seen.insert(id).second) continue;
            out.push_back({engine::Time::GameTime(),
                           Vector3::Distance(t->Position(), w.captain->GetTransform()->Position()),
                           t->GetComponent<BossBaseClass>() != nullptr});
        }
    }
    int WaveEnemiesAlive() {
        int n = 0;
        for (const auto& r : w.spawner->CurrentSceneEnemy)
            if (r && r->GetComponent<EnemyControll>()) ++n;
        return n;
    }

    EnemyWorld w;
    std::set<uint64_t> seen;
};

TEST_F(WaveSpawner, OrdinaryStageRunsItsWavesBossCratesAndEndsInOneVictory) {
    w.StartOrdinary(1003);  // waves 9/17 s, 10/19 s, 11/21 s with the boss; waits 6, 6, 3
    auto& waves = w.spawner->_stage_time_list;
    ASSERT_EQ(waves.size(), 3u);
    ASSERT_EQ(w.LiveEnemies().size(), 30u);
    for (EnemyControll* e : w.LiveEnemies()) {
        EXPECT_EQ(e->_delay_attack, 2);
        int key = ReadMonsterData::_instance->GetStaticDataByID(e->_enemy_id).Key;
        EXPECT_EQ(e->GetGameObject()->Name(), std::to_string(key));  // named by the key
    }
    EXPECT_EQ(w.spawner->_life_number, 30);
    std::vector<Spawn> opening, spawns;
    Watch(opening);

    EXPECT_FLOAT_EQ(w.spawner->GetPeoplePro(), 1);
    // The squad clears the opening enemies at once, so the cap never holds the waves back.
    w.KillAll();
    w.spawner->StarCreateEnemy();
    std::vector<float> crateTimes;
    std::vector<float> waveStarts{engine::Time::GameTime()};
    size_t boxes = 0;
    int wave = 0;
    EXPECT_NEAR(w.spawner->GetPeoplePro(), 8.0f / 9, 1e-5f);  // the first spawn comes at once
    for (int i = 0; i < static_cast<int>(80 / EnemyWorld::kDt); ++i) {
        w.Step();
        Watch(spawns);
        if (w.spawner->_wave_number != wave) {
            wave = w.spawner->_wave_number;
            waveStarts.push_back(engine::Time::GameTime());
        }
        if (w.boxes->_item_box_list.size() > boxes) {
            boxes = w.boxes->_item_box_list.size();
            crateTimes.push_back(engine::Time::GameTime());
        }
        ASSERT_LE(w.spawner->_life_number, w.spawner->MaxEnemyCount);
    }
    ASSERT_EQ(waveStarts.size(), 4u);  // three waves, then the victory test
    int enemies = 0, bosses = 0;
    for (const Spawn& s : spawns) {
        if (s.boss)
            ++bosses;
        else
            ++enemies;
        EXPECT_GE(s.distance, 50) << "spawned at " << s.time;
    }
    EXPECT_EQ(enemies, 9 + 10 + 11);
    EXPECT_EQ(bosses, 1);
    // Wave 1: ten enemies over 19 s, one every 1.9 s.
    std::vector<float> second;
    for (const Spawn& s : spawns)
        if (!s.boss && s.time > waveStarts[1] - 0.01f && s.time < waveStarts[2])
            second.push_back(s.time);
    ASSERT_EQ(second.size(), 10u);
    for (size_t i = 1; i < second.size(); ++i) EXPECT_NEAR(second[i] - second[i - 1], 1.9f, 0.06f);
    // The boss comes with the first spawn of wave 2, with its music and warning.
    for (const Spawn& s : spawns)
        if (s.boss) {
            EXPECT_NEAR(s.time, waveStarts[2], 0.06f);
        }
    EXPECT_EQ(EnemyCallTrace::Count("InitBGMusic"), 1);
    EXPECT_EQ(EnemyCallTrace::Count("BossTipAnim"), 1);
    // A crate 8 s into each wave from the second.
    ASSERT_EQ(crateTimes.size(), 2u);
    EXPECT_NEAR(crateTimes[0] - waveStarts[1], 8, 0.06f);
    EXPECT_NEAR(crateTimes[1] - waveStarts[2], 8, 0.06f);
    EXPECT_EQ(EnemyCallTrace::Count("addCount"), 3);
    EXPECT_EQ(EnemyCallTrace::Count("AirPlaneAnimal"), 2);
    EXPECT_FLOAT_EQ(w.spawner->GetPeoplePro(), 1);

    // Nothing wins while enemies stand; then every enemy falls.
    EXPECT_EQ(EnemyCallTrace::Count("VictoryInterface"), 0);
    w.KillAll();
    EXPECT_EQ(w.Stage().kill_boss, 1);
    ASSERT_TRUE(w.RunUntil([] { return EnemyCallTrace::Count("VictoryInterface") > 0; }, 60));
    // A boss was killed: no closing camera, the 5-s end bar, the screen 5.2 s later.
    EXPECT_EQ(EnemyCallTrace::Count("PlayCameraAnim"), 0);
    EXPECT_EQ(EnemyCallTrace::Count("InitGameOverProgress"), 1);
    w.StepSeconds(20);
    EXPECT_EQ(EnemyCallTrace::Count("VictoryInterface"), 1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(WaveSpawner, NeverMoreThanFiftyWaveEnemiesAlive) {
    w.StartOrdinary(1030);  // waves of 34 and more
    w.spawner->StarCreateEnemy();
    int most = 0;
    for (int i = 0; i < static_cast<int>(60 / EnemyWorld::kDt); ++i) {
        w.Step();
        most = std::max(most, WaveEnemiesAlive());
    }
    EXPECT_EQ(most, 50);
    // Deaths make room again.
    auto live = w.LiveEnemies();
    for (size_t i = 0; i < 10; ++i) live[i]->EnemyHit(live[i]->enemy_hp);
    EXPECT_EQ(w.spawner->_life_number, 40);
    w.StepSeconds(30);
    EXPECT_EQ(WaveEnemiesAlive(), 50);
}

TEST_F(WaveSpawner, StageBossDiesWithItsKillCoinsApartAndIsRemovedAfterSixSeconds) {
    w.StartOrdinary(1003);
    w.spawner->StarCreateEnemy();
    ASSERT_TRUE(w.RunUntil([&] { return static_cast<bool>(w.spawner->_boss_gameobj); }, 80));
    auto* boss = w.spawner->_boss_gameobj->GetComponent<BossCommon>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(w.spawner->_boss_id, 9001);
    EXPECT_EQ(boss->enemy_max_hp, static_cast<int64_t>(std::pow(1.13f, 2.0f) * 2000));
    EXPECT_EQ(w.spawner->GetBossHP(), boss->enemy_hp);
    EXPECT_EQ(w.spawner->GetBossMaxHP(), boss->enemy_max_hp);
    boss->EnemyHit(100);
    EXPECT_EQ(w.spawner->GetBossHP(), boss->enemy_max_hp - 100);
    EnemyCallTrace::Clear();
    int kills = w.Stage().kill_boss;
    engine::Ref<GameObject> body(boss->GetGameObject());
    boss->EnemyHit(boss->enemy_hp);
    EXPECT_EQ(w.Stage().kill_boss, kills + 1);
    EXPECT_EQ(w.spawner->GetBossHP(), 0);
    w.StepSeconds(1);
    std::vector<float> coins;
    for (const auto& c : EnemyCallTrace::Entries())
        if (c.call == "SpawnCoin") {
            coins.push_back(c.gameTime);
            EXPECT_NE(c.detail.find("boss"), std::string::npos);
        }
    ASSERT_EQ(coins.size(), 10u);  // "1.5|100|0.2|10": always ten
    for (size_t i = 1; i < coins.size(); ++i) EXPECT_NEAR(coins[i] - coins[i - 1], 0.05f, 0.051f);
    w.StepSeconds(4.8f);
    EXPECT_TRUE(body);
    w.StepSeconds(0.4f);
    EXPECT_FALSE(body);
    // No second boss in the stage.
    w.StepSeconds(20);
    EXPECT_TRUE(w.LiveBosses().empty());
}

TEST_F(WaveSpawner, RescueSoldiersLandAtLandingPointsEveryFifteenSeconds) {
    w.StartOrdinary(1001);  // one rescue soldier per wave: three
    w.spawner->StarCreateEnemy();
    size_t squad = w.squad->_soldiers.size();
    w.StepSeconds(14.9f);
    EXPECT_EQ(w.squad->_soldiers.size(), squad);
    w.StepSeconds(0.7f);
    ASSERT_EQ(w.squad->_soldiers.size(), squad + 1);
    Vector3 at = w.squad->_soldiers.back()->GetComponent<PlayerControll>()->LandingTargetPos;
    float d = Vector3::Distance(at, w.captain->GetTransform()->Position());
    EXPECT_GE(d, 10);
    EXPECT_LE(d, 20);
    w.StepSeconds(16.5f);
    EXPECT_EQ(w.squad->_soldiers.size(), squad + 2);
}

}  // namespace
}  // namespace enemy_test
