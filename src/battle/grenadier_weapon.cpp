#include "battle/grenadier_weapon.h"

#include "battle/enemy_calls.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

void GrenadierWeapon::OnTriggerEnter(engine::Collider* other) {
    if (!IsEnemy(other) || GetGameObject()->IsDestroying()) return;
    engine::GameObject* enemy = other->GetGameObject();
    if (EnemyCalls::HasCommonEnemy(enemy)) EnemyCalls::EnemyHit(enemy, 1);
    ShowHit();
    engine::Destroy(GetGameObject());
}
