#include "battle/firebat_weapon.h"

#include "battle/enemy_calls.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

void FirebatWeapon::OnTriggerEnter(engine::Collider* other) {
    if (!IsEnemy(other) || GetGameObject()->IsDestroying()) return;
    engine::GameObject* enemy = other->GetGameObject();
    if (EnemyCalls::HasCommonEnemy(enemy) && !EnemyCalls::EnemyInHitReaction(enemy)) ShowHit();
    engine::Destroy(GetGameObject());
}
