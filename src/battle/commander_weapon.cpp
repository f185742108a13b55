/*
 * Gives a bullet its weapon data and turns its first touch of an enemy into one hit.
 */
#include "battle/commander_weapon.h"

#include "battle/weapon_damage.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

void CommanderWeapon::SetWeaponData(DataStruct::WeaponStruct _data) {
    TakeWeaponData(_data);
}

void CommanderWeapon::OnTriggerEnter(engine::Collider* other) {
    // A bullet already marked for destruction can still touch a second enemy, and these checks
    // keep it from hitting twice.
    if (!IsEnemy(other) || IsDestroying() || GetGameObject()->IsDestroying()) return;
    WeaponDamage::Hit(other->GetGameObject(), _weapon_attack, _weapon_critical);
    engine::Destroy(GetGameObject());
}
