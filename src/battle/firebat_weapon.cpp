/*
 * Ends the projectile on an enemy contact; the effect appears only for a common enemy outside its
 * hit reaction.
 */
#include "battle/firebat_weapon.h"

#include "battle/enemies_calls.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

void FirebatWeapon::OnTriggerEnter(engine::Collider* other) {
    // Contacts that arrive while removal is pending are ignored.
    if (!IsEnemy(other) || GetGameObject()->IsDestroying()) return;
    engine::GameObject* enemy = other->GetGameObject();
    if (BattleToEnemies::HasCommonEnemy(enemy) && !BattleToEnemies::EnemyInHitReaction(enemy))
        ShowHit();
    engine::Destroy(GetGameObject());
}
