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

namespace {

// An endless stage whose kills stand still: the waves stop and the one enemy left cannot be
// brought down. The autopilot leaves it from the pause window, which ends the stage.
TEST(AutopilotInBattle, LeavesAnEndlessStageWhoseKillsStandStill) {
    testing_support::BattleWorld w;
    w.Launch();
    ASSERT_TRUE(w.LoadBattleScreen(1005, 1));
    ASSERT_TRUE(w.PastTheStart());
    EnemySpwanManager& waves = *EnemySpwanManager::_instance;
    ASSERT_TRUE(w.E().RunUntil([&] { return waves._wave_number > 0; }, 3600));
    std::vector<std::string> lines;
    app::Autopilot pilot(app::AutopilotOptions{1, 0, false},
                         [&](const std::string& l) { lines.push_back(l); });
    pilot.SceneLoaded(BattleMap::SceneName(ReadStageData::_instance->GetStructData(1005)->Type));
    waves.StopAllCoroutines();
    waves.CancelInvoke();
    for (const auto& e : waves.CurrentSceneEnemy)
        if (e) engine::Destroy(e.Get());
    waves.CurrentSceneEnemy.clear();
    const Vector3 c = w.Squad().HandleOnGetCaptainPosition();
    engine::GameObject* g = waves.CreatBossZombiesByPoint(116, c + Vector3(8, 0, 0), 9106);
    auto* boss = g->GetComponent<Boss116>();
    boss->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
    boss->SetEnabled(false);
    boss->enemy_hp = boss->enemy_max_hp = int64_t{1} << 50;
    w.Step();
    const int kills = w.Stage().GetKillNumber();
    auto said = [&](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    for (int i = 0; i < 200 * 60 && !w.Stage().is_stage_over; ++i) {
        pilot.BeforeFrame();
        w.Step();
        pilot.AfterFrame();
    }
    EXPECT_EQ(w.Stage().GetKillNumber(), kills);
    EXPECT_TRUE(w.Stage().is_stage_over);
    EXPECT_TRUE(
        said("no kill for 180 s: the battle cannot go on, and is left from the pause "
             "window"));
    EXPECT_TRUE(said("tap leave on the pause window"));
    const auto done = pilot.ActionsDone();
    EXPECT_EQ(done.count({"pause window", "leave the battle"}), 1u);
}

}  // namespace
