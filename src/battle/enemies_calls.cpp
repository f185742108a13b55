/*
 * Connects the battle to spawner, enemy manager, enemies, crate bonuses and tips, so that callers
 * need none of their classes. Calls to the spawner and the manager check the instance first and
 * fall back to an empty answer or no action. Calls that take an enemy, soldier or model look up
 * its components directly, so that pointer must not be null. The bonus functions share Box and
 * return the value they were given when the soldier has no bonus component.
 */
#include "battle/enemies_calls.h"

#include <climits>

#include "battle/player_controll.h"
#include "enemies/boss_base_class.h"
#include "enemies/boss_controll.h"
#include "enemies/enemy_controll.h"
#include "enemies/enemy_direct_tip.h"
#include "enemies/enemy_manager.h"
#include "enemies/enemy_spwan_manager.h"
#include "enemies/item_box_role.h"
#include "engine/core/game_object.h"

namespace BattleToEnemies {

bool HasSpawner() {
    return static_cast<bool>(EnemySpwanManager::_instance);
}

std::vector<DataStruct::StageTime> SpawnerWaves() {
    // The answer is a copy, so changing it leaves the spawner's own list untouched.
    return EnemySpwanManager::_instance ? EnemySpwanManager::_instance->_stage_time_list
                                        : std::vector<DataStruct::StageTime>{};
}

void SetEnemyDataByOrdinary(int stage_id) {
    if (EnemySpwanManager::_instance)
        EnemySpwanManager::_instance->SetEnemyDataByOrdinary(stage_id);
}

void SetEnemyDataByEndLess(int stage_id) {
    if (EnemySpwanManager::_instance) EnemySpwanManager::_instance->SetEnemyDataByEndLess(stage_id);
}

void SetEnemyDataByChallenge(int difficulty, int level) {
    if (EnemySpwanManager::_instance)
        EnemySpwanManager::_instance->SetEnemyDataByChallenge(difficulty, level);
}

engine::MaterialRef StageMaterial() {
    return EnemySpwanManager::_instance ? EnemySpwanManager::_instance->stage_mater : nullptr;
}

void SetPlayerCaptain(engine::GameObject* captain) {
    if (EnemyManager::_Instance)
        EnemyManager::_Instance->PlayerCaptain = engine::Ref<engine::GameObject>(captain);
}

engine::GameObject* PlayerCaptain() {
    return EnemyManager::_Instance ? EnemyManager::_Instance->PlayerCaptain.Get() : nullptr;
}

bool IsDeadEnemy(engine::GameObject* enemy) {
    if (auto* e = enemy->GetComponent<EnemyControll>()) return e->is_death;
    if (auto* b = enemy->GetComponent<BossControll>()) return b->is_death;
    // An object with neither of the two components counts as alive.
    return false;
}

// The first component found takes the hit and ends the search, so an object carrying several is
// not hit twice by one call.
bool EnemyHit(engine::GameObject* enemy, int64_t number) {
    if (auto* e = enemy->GetComponent<EnemyControll>()) {
        e->EnemyHit(number);
        return true;
    }
    if (auto* b = enemy->GetComponent<BossBaseClass>()) {
        b->EnemyHit(number);
        return true;
    }
    if (auto* b = enemy->GetComponent<BossControll>()) {
        // It takes one health a hit, whatever the damage.
        b->EnemyHit(number > INT_MAX ? INT_MAX : static_cast<int>(number));
        return true;
    }
    return false;
}

bool HasCommonEnemy(engine::GameObject* enemy) {
    return enemy->GetComponent<EnemyControll>() != nullptr;
}

bool EnemyInHitReaction(engine::GameObject* enemy) {
    auto* e = enemy->GetComponent<EnemyControll>();
    // The null check comes first, so a boss without the common component answers false instead of
    // failing.
    return e && e->is_hit;
}

void AddItemBoxRole(engine::GameObject* soldier) {
    soldier->AddComponent<ItemBoxRole>();
}

namespace {
ItemBoxRole* Box(PlayerControll& pc) {
    // The component is looked up on first use and remembered in the soldier. While none is found
    // the search is repeated on each call, so one added later is still picked up.
    if (!pc._item_box_role)
        pc._item_box_role = engine::Ref<ItemBoxRole>(pc.GetComponent<ItemBoxRole>());
    return pc._item_box_role.Get();
}
}  // namespace

float GetRoleSpeed(PlayerControll& pc, float speed) {
    ItemBoxRole* b = Box(pc);
    return b ? b->GetRoleSpeed(speed) : speed;
}

float DownDefens(PlayerControll& pc, float damage) {
    ItemBoxRole* b = Box(pc);
    return b ? b->DownDefens(damage) : damage;
}

int64_t GetAttackNumber(PlayerControll& pc, int64_t attack) {
    ItemBoxRole* b = Box(pc);
    return b ? b->GetAttackNumber(attack) : attack;
}

float GetAttackRate(PlayerControll& pc, float rate) {
    ItemBoxRole* b = Box(pc);
    return b ? b->GetAttackRate(rate) : rate;
}

float GetAttackRange(PlayerControll& pc, float range) {
    ItemBoxRole* b = Box(pc);
    return b ? b->GetAttackRange(range) : range;
}

void AddRoleTip(engine::GameObject* model) {
    // The tip is switched off at once, because its role is not known until ShowRoleTip sets it.
    model->AddComponent<EnemyDirectTip>()->SetEnabled(false);
}

void ShowRoleTip(engine::GameObject* model, DataStruct::RoleType role) {
    if (auto* tip = model->GetComponent<EnemyDirectTip>()) {
        // Type and role are set before the tip is enabled, so it does not start running with old
        // values.
        tip->_type = 2;
        tip->roleType = role;
        tip->SetEnabled(true);
    }
}

void DestroyTip(engine::GameObject* model) {
    if (auto* tip = model->GetComponent<EnemyDirectTip>()) {
        tip->DestroyDirect();
        // The component stays on the model, merely switched off, so a later ShowRoleTip can find
        // it and use it again.
        tip->SetEnabled(false);
    }
}

}  // namespace BattleToEnemies
