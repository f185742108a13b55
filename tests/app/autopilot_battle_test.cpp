// The autopilot in a battle: it leads the squad out of the ground a boss has marked for a blow.
#include <gtest/gtest.h>

#include "app/autopilot.h"
#include "battle/battle_map.h"
#include "data/read_stage_data.h"
#include "enemies/boss116.h"
#include "enemies/enemy_spwan_manager.h"
#include "support/battle_world.h"

namespace {

using engine::Vector3;

TEST(AutopilotInBattle, LeadsTheSquadOutOfABossSweep) {
    testing_support::BattleWorld w;
    w.Launch();
    ASSERT_TRUE(w.LoadBattleScreen(1016));
    ASSERT_TRUE(w.PastTheStart());
    std::vector<std::string> lines;
    app::Autopilot pilot(app::AutopilotOptions{1, 0, false},
                         [&](const std::string& l) { lines.push_back(l); });
    pilot.SceneLoaded(BattleMap::SceneName(ReadStageData::_instance->GetStructData(1016)->Type));
    // A boss 116 beside the captain, held in the middle of its sweep.
    const Vector3 c = w.Squad().HandleOnGetCaptainPosition();
    engine::GameObject* g =
        EnemySpwanManager::_instance->CreatBossZombiesByPoint(116, c + Vector3(6, 0, 0), 9106);
    auto* boss = g->GetComponent<Boss116>();
    boss->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
    w.Step();
    boss->_is_used_skill_1 = true;
    float farthest = 0;
    for (int i = 0; i < 6 * 60; ++i) {
        pilot.BeforeFrame();
        w.Step();
        pilot.AfterFrame();
        const Vector3 at = w.Squad().HandleOnGetCaptainPosition();
        farthest = std::max(farthest, Vector3::Distance(at, boss->GetTransform()->Position()));
    }
    EXPECT_GT(farthest, 14);  // left to itself it keeps only 7 from a boss
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(),
                   "boss arrives: Sweeper with " + std::to_string(boss->enemy_max_hp) + " HP"),
        1);
}

}  // namespace
