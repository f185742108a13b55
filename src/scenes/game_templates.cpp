/*
 * Groups the template registrations by subsystem, so that the game's registration makes one call
 * for each. Four of the five entry points keep a static flag and do their work once per process;
 * the enemy one passes each call on.
 */
#include "scenes/game_templates.h"

#include "battle/soldier_templates.h"
#include "battle_ui/battle_ui_templates.h"
#include "battle_ui/settlement_ui_control.h"
#include "battle_ui/super_settlement.h"
#include "economy/get_reward_node.h"
#include "economy/goldcoin.h"
#include "enemies/enemy_content.h"
#include "engine/resources/resources.h"
#include "lobby/challenge_settlement.h"
#include "scenes/battle_scene.h"

void RegisterBattleContent() {
    static bool done = false;
    if (done) return;
    // The flag is set before the work, so a call made from within the registration returns at
    // once.
    done = true;
    SoldierTemplates::Register();
    RegisterBattleScenes();
}

void RegisterEnemyContent() {
    // There is no flag here, so that a change of assets folder registers the enemies anew.
    EnemyContent::RegisterEnemyContent();
}

void RegisterBattleUiContent() {
    static bool done = false;
    if (done) return;
    done = true;
    BattleUiTemplates::Register();
    Goldcoin::Register();
}

void RegisterSettlementContent() {
    static bool done = false;
    if (done) return;
    done = true;
    // A lambda that takes just the parent wraps this Build, while the two below are passed
    // directly.
    engine::Resources::RegisterPrefab(
        SettlementUIControl::kTemplate,
        [](engine::Transform* parent) { return SettlementUIControl::Build(parent); });
    engine::Resources::RegisterPrefab(SuperSettlement::kTemplate, SuperSettlement::Build);
    engine::Resources::RegisterPrefab(ChallengeSettlement::kTemplate, ChallengeSettlement::Build);
}

void RegisterRewardPopContent() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Resources::RegisterPrefab(GetRewardNode::kTemplate, GetRewardNode::Build);
}
