// What the spawner does where the plain rules would crash, stall or count wrong: empty draws,
// a captain that changed, the cap, the end of the stage, the boss succession, a timer that
// lands on zero.
#include "data/read_stage_data.h"
#include "enemies/boss_common.h"
#include "enemy_world.h"

namespace enemy_test {
namespace {

class SpawnerFaults : public ::testing::Test {
  protected:
    EnemyWorld w;
};

TEST_F(SpawnerFaults, ASpawnerWithoutPointsSkipsItsSpawnsAndLogs) {
    FieldOptions none;
    none.rings.clear();
    w.Launch(none);
    w.StartOrdinary(1001);
    EXPECT_TRUE(w.LiveEnemies().empty());
    EXPECT_EQ(w.spawner->_life_number, 0);
    EXPECT_TRUE(engine::Debug::Contains("no spawn point"));
    w.spawner->StarCreateEnemy();
    w.StepSeconds(5);
    EXPECT_TRUE(w.LiveEnemies().empty());  // no far point: the wave waits
    EXPECT_EQ(w.spawner->GetRandomPoint(10, 50, Vector3(3, 0, 3), 0), Vector3(3, 0, 3));
    EXPECT_NE(w.spawner->CreatBossZombies(101, 9001), nullptr);  // a boss still comes back
}

TEST_F(SpawnerFaults, AnEmptyMonsterGroupFallsBackToTheFirstMonster) {
    w.Launch();
    ReadStageData::_instance->GetStructData(1002)->_monster_list[0].clear();
    w.StartOrdinary(1002);
    ASSERT_EQ(w.LiveEnemies().size(), 30u);
    for (EnemyControll* e : w.LiveEnemies()) EXPECT_EQ(e->_enemy_id, 1001);
    EXPECT_TRUE(engine::Debug::Contains("has no monsters for wave 0"));
}

TEST_F(SpawnerFaults, FarEnemiesAreBroughtBackTowardsTheCurrentCaptain) {
    w.Launch();
    w.StartOrdinary(1001);
    w.KillAll();
    // The captain falls; the new one stands at the far east of the field.
    PlayerControll* next = w.AddSoldier(Vector3(70, 0, 0), false);
    w.enemyManager->PlayerCaptain = next->GetGameObject();
    w.captain->GetGameObject()->SetTag("Untagged");
    // 61 from the old captain (close enough for it), 130 from the new one; no spawn point.
    const Vector3 start(-60, 0, 10);
    EnemyControll* behind = w.MakeEnemy(1001, start, 0);
    behind->GetComponent<engine::NavMeshAgent>()->SetIsStopped(true);
    w.StepSeconds(1.1f);
    Vector3 now = behind->GetTransform()->Position();
    EXPECT_GT(Vector3::Distance(now, start), 1);
    bool onPoint = false;
    for (Vector3 p : w.spawner->SpwanPosList)
        onPoint =
            onPoint || Vector3::Distance(Vector3(p.x, 0, p.z), Vector3(now.x, 0, now.z)) < 0.5f;
    EXPECT_TRUE(onPoint);  // an enemy spawn position, 50 or more from the new captain
}

TEST_F(SpawnerFaults, TheFarEnemyCheckSwitchesEveryMovedAgentOnAgain) {
    w.Launch();
    w.StartOrdinary(1001);
    w.KillAll();
    // Far from the captain at the origin, their agents switched off.
    EnemyControll* enemy = w.MakeEnemy(1001, Vector3(100, 0, 0), 0);
    BossBaseClass* boss = w.MakeBoss(9001, Vector3(-100, 0, 0));
    ASSERT_NE(boss, nullptr);
    engine::NavMeshAgent* agents[] = {enemy->GetComponent<engine::NavMeshAgent>(),
                                      boss->GetComponent<engine::NavMeshAgent>()};
    for (auto* agent : agents) agent->SetEnabled(false);
    w.StepSeconds(1.1f);
    for (auto* agent : agents) {
        EXPECT_LT(Vector3::Distance(agent->GetTransform()->Position(), Vector3()), 80);
        EXPECT_TRUE(agent->Enabled());
    }
}

TEST_F(SpawnerFaults, BossDeathsDoNotLowerTheCap) {
    w.Launch();
    w.StartOrdinary(1001);
    EXPECT_EQ(w.spawner->_life_number, 30);
    auto* boss = w.MakeBoss<BossCommon>(9001, Vector3(30, 0, 0));
    EnemyControll* help =
        w.spawner->SummonZombies(Vector3(30, 0, 30))->GetComponent<EnemyControll>();
    boss->EnemyHit(boss->enemy_hp);
    help->EnemyHit(help->enemy_hp);
    EXPECT_EQ(w.spawner->_life_number, 30);
    w.LiveEnemies().front()->EnemyDeath();
    EXPECT_EQ(w.spawner->_life_number, 29);
}

TEST_F(SpawnerFaults, NothingComesOnceTheStageIsOver) {
    w.Launch();
    w.StartOrdinary(1001);
    w.KillAll();
    w.spawner->StarCreateEnemy();
    w.StepSeconds(1);
    size_t alive = w.LiveEnemies().size();
    size_t squad = w.squad->_soldiers.size();
    w.Stage().is_stage_over = true;
    w.StepSeconds(20);
    EXPECT_EQ(w.LiveEnemies().size(), alive);
    EXPECT_EQ(w.squad->_soldiers.size(), squad);  // no rescue soldier lands
    w.spawner->_wave_number = 0;
    w.spawner->NextEnemyTime();  // a wave that would start now drops no crate
    w.StepSeconds(9);
    EXPECT_TRUE(w.boxes->_item_box_list.empty());
    w.spawner->InitRandomItemBox();
    EXPECT_TRUE(w.boxes->_item_box_list.empty());
}

TEST_F(SpawnerFaults, OnlyTheStageOwnBossClearsItInABossStage) {
    w.Launch();
    w.Stage()._stage_type = 2;
    w.spawner->_boss_id = 9001;
    w.spawner->_endless_number = 1;
    GameObject* own = w.spawner->CreatBossZombiesByPoint(101, Vector3(30, 0, 0), 9001);
    w.spawner->_boss_gameobj = own;
    auto* other = w.MakeBoss<BossCommon>(9002, Vector3(-30, 0, 0));  // made by another boss
    other->EnemyHit(other->enemy_hp);
    EXPECT_EQ(w.spawner->_boss_id, 9001);
    EXPECT_EQ(w.spawner->_wave_number, 0);
    own->GetComponent<BossBaseClass>()->EnemyHit(1000000);
    EXPECT_EQ(w.spawner->_boss_id, 0);
    EXPECT_EQ(w.spawner->_last_boss_id, 9001);
    EXPECT_EQ(w.spawner->_wave_number, 1);
}

TEST_F(SpawnerFaults, ClearBossIdCountsDownTheLiveBosses) {
    w.Launch();
    w.spawner->_endless_number = 2;
    EXPECT_FALSE(w.spawner->ClearBossID());
    EXPECT_TRUE(w.spawner->ClearBossID());
    // Every later boss clears at its death, and the count stays at 0.
    w.spawner->_endless_number = 0;
    EXPECT_TRUE(w.spawner->ClearBossID());
    EXPECT_TRUE(w.spawner->ClearBossID());
    EXPECT_EQ(w.spawner->_endless_number, 0);
}

TEST_F(SpawnerFaults, AWaveTimerLandingExactlyOnZeroMovesOn) {
    w.Launch();
    w.StartOrdinary(1001);
    w.spawner->_wait_time = EnemyWorld::kDt;
    w.Step();
    EXPECT_EQ(w.spawner->_wave_number, 1);
    EXPECT_EQ(w.spawner->_people_number, 6 - 1);  // the new wave's first spawn came at once
}

TEST_F(SpawnerFaults, SpawnPointsSortThemselvesByDistance) {
    w.Launch();
    w.StepSeconds(1.1f);
    // Rings of 15, 30, 60 and 75 around the captain: 24 landing and 24 enemy positions.
    EXPECT_EQ(w.spawner->RoleStarPosList.size(), 12u);
    EXPECT_EQ(w.spawner->SpwanPosList.size(), 24u);
    for (Vector3 p : w.spawner->SpwanPosList) EXPECT_GE(Vector3::Distance(p, Vector3()), 50);
    Vector3 band = w.spawner->GetRandomPoint(10, 50, Vector3(), 1);
    float d = Vector3::Distance(band, Vector3());
    EXPECT_TRUE(std::fabs(d - 15) < 0.01f || std::fabs(d - 30) < 0.01f);
}

}  // namespace
}  // namespace enemy_test
