#include "battle/enemy_calls.h"

#include "battle/player_controll.h"

namespace EnemyCalls {

bool HasSpawner() {
    // EnemySpwanManager._instance != null
    return false;
}
std::vector<DataStruct::StageTime> SpawnerWaves() {
    // EnemySpwanManager._instance._stage_time_list
    return {};
}
void SetEnemyDataByOrdinary(int /*stage_id*/) {
    // EnemySpwanManager._instance.SetEnemyDataByOrdinary(stage_id)
}
void SetEnemyDataByEndLess(int /*stage_id*/) {
    // EnemySpwanManager._instance.SetEnemyDataByEndLess(stage_id)
}
void SetEnemyDataByChallenge(int /*difficulty*/, int /*level*/) {
    // EnemySpwanManager._instance.SetEnemyDataByChallenge(difficulty, level)
}
engine::MaterialRef StageMaterial() {
    // EnemySpwanManager._instance.stage_mater
    return nullptr;
}

void SetPlayerCaptain(engine::GameObject* /*captain*/) {
    // EnemyManager._Instance.PlayerCaptain = captain
}
engine::GameObject* PlayerCaptain() {
    // EnemyManager._Instance.PlayerCaptain
    return nullptr;
}

bool IsDeadEnemy(engine::GameObject* /*enemy*/) {
    // enemy.GetComponent<EnemyControll>().is_death, or enemy.GetComponent<BossControll>().is_death
    return false;
}
bool EnemyHit(engine::GameObject* /*enemy*/, int64_t /*number*/) {
    // enemy.GetComponent<EnemyControll>().EnemyHit(number), else
    // enemy.GetComponent<BossBaseClass>().EnemyHit(number)
    return false;
}
bool HasCommonEnemy(engine::GameObject* /*enemy*/) {
    // enemy.GetComponent<EnemyControll>() != null
    return false;
}
bool EnemyInHitReaction(engine::GameObject* /*enemy*/) {
    // enemy.GetComponent<EnemyControll>().is_hit
    return false;
}

void AddItemBoxRole(engine::GameObject* /*soldier*/) {
    // soldier.AddComponent<ItemBoxRole>()
}
float GetRoleSpeed(PlayerControll& /*pc*/, float speed) {
    // pc._item_box_role.GetRoleSpeed(speed)
    return speed;
}
float DownDefens(PlayerControll& /*pc*/, float damage) {
    // pc._item_box_role.DownDefens(damage)
    return damage;
}
int64_t GetAttackNumber(PlayerControll& /*pc*/, int64_t attack) {
    // pc._item_box_role.GetAttackNumber(attack)
    return attack;
}
float GetAttackRate(PlayerControll& /*pc*/, float rate) {
    // pc._item_box_role.GetAttackRate(rate)
    return rate;
}
float GetAttackRange(PlayerControll& /*pc*/, float range) {
    // pc._item_box_role.GetAttackRange(range)
    return range;
}

void ShowRoleTip(engine::GameObject* /*model*/, DataStruct::RoleType /*role*/) {
    // tip = model.GetComponent<EnemyDirectTip>(); tip.type = 2; tip.roleType = role; tip.enabled =
    // true
}
void DestroyTip(engine::GameObject* /*model*/) {
    // model.GetComponent<EnemyDirectTip>().DestroyDirect(); enabled = false
}

}  // namespace EnemyCalls
