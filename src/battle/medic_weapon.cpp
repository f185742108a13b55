/*
 * Only ends the flight on an enemy contact; contacts during a pending removal are ignored.
 */
#include "battle/medic_weapon.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

void MedicWeapon::OnTriggerEnter(engine::Collider* other) {
    if (!IsEnemy(other) || GetGameObject()->IsDestroying()) return;
    engine::Destroy(GetGameObject());
}
