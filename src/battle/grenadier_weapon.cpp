/*
 * On an enemy contact, damages a common enemy by 1, then shows the effect and removes itself
 * whatever the enemy's kind.
 */
#include "battle/grenadier_weapon.h"

#include "battle/enemies_calls.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

void GrenadierWeapon::OnTriggerEnter(engine::Collider* other) {
    if (!IsEnemy(other) || GetGameObject()->IsDestroying()) return;
    engine::GameObject* enemy = other->GetGameObject();
    if (BattleToEnemies::HasCommonEnemy(enemy)) BattleToEnemies::EnemyHit(enemy, 1);
    ShowHit();
    engine::Destroy(GetGameObject());
}
