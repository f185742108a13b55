// The squad against the real waves: the spawner's opening enemies fall to the squad's fire and
// each kill is counted with its gold.
#include "enemies/enemy_content.h"
#include "enemies/enemy_spwan_manager.h"
#include "scenes/game_templates.h"
#include "support/battle_world.h"

using testing_support::BattleWorld;

namespace {

TEST(WithEnemies, TheSquadShootsTheOpeningEnemiesAndEveryKillCounts) {
    BattleWorld world;
    world.Launch();
    RegisterEnemyContent();
    world.UnlockRoles(3);
    ASSERT_TRUE(world.LoadBattle(1001));
    ASSERT_TRUE(EnemySpwanManager::_instance);
    EnemySpwanManager::_instance->StarCreateEnemy();
    world.StepSeconds(30);
    auto& stage = world.Stage();
    EXPECT_GT(stage.kill_enemy, 0);
    EXPECT_GT(world.Squad().GetSurvivorsNumber(), 0);
    EXPECT_EQ(stage.gold_number, 3 * stage.kill_enemy);  // monster 1001: Gold 3 at level 0
}

}  // namespace
