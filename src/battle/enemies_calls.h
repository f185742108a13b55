// The battle's calls into the enemy side (wave spawner, enemy manager, enemies, bosses, crate
// bonuses, edge-of-screen tips). Each function is the one place its call is made; the comment
// names the call it stands for.
#pragma once

#include <cstdint>
#include <vector>

#include "data/role_type.h"
#include "data/stage_time.h"
#include "engine/render/material.h"

namespace engine {
class GameObject;
}
class PlayerControll;

namespace BattleToEnemies {

// Wave spawner.
bool HasSpawner();
std::vector<DataStruct::StageTime> SpawnerWaves();
void SetEnemyDataByOrdinary(int stage_id);
void SetEnemyDataByEndLess(int stage_id);
void SetEnemyDataByChallenge(int difficulty, int level);
engine::MaterialRef StageMaterial();

// Enemy manager.
void SetPlayerCaptain(engine::GameObject* captain);
engine::GameObject* PlayerCaptain();

// Enemies and bosses: whether a target is already dead, and the hit of the damage rule
// (answers false when the object carries neither behaviour).
bool IsDeadEnemy(engine::GameObject* enemy);
bool EnemyHit(engine::GameObject* enemy, int64_t number);
// The common enemy's hit reaction flag; false without a common enemy.
bool HasCommonEnemy(engine::GameObject* enemy);
bool EnemyInHitReaction(engine::GameObject* enemy);

// Crate bonuses of a soldier.
void AddItemBoxRole(engine::GameObject* soldier);
float GetRoleSpeed(PlayerControll& pc, float speed);
float DownDefens(PlayerControll& pc, float damage);
int64_t GetAttackNumber(PlayerControll& pc, int64_t attack);
float GetAttackRate(PlayerControll& pc, float rate);
float GetAttackRange(PlayerControll& pc, float range);

// Edge-of-screen tip of a soldier's model (added switched off).
void AddRoleTip(engine::GameObject* model);
void ShowRoleTip(engine::GameObject* model, DataStruct::RoleType role);
void DestroyTip(engine::GameObject* model);

}  // namespace BattleToEnemies
