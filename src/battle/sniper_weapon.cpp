/*
 * Spends one hit of the bullet's budget on each enemy it enters and destroys it at zero.
 */
#include "battle/sniper_weapon.h"

#include "battle/weapon_damage.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

void SniperWeapon::SetWeaponData(DataStruct::WeaponStruct _data) {
    TakeWeaponData(_data);
    _pierceThrough = _data.PierceThroughNumber;
}

void SniperWeapon::OnTriggerEnter(engine::Collider* other) {
    // A bullet already being destroyed may still enter colliders, and must do no more damage.
    if (!IsEnemy(other) || GetGameObject()->IsDestroying()) return;
    WeaponDamage::Hit(other->GetGameObject(), _weapon_attack, _weapon_critical);
    _pierceThrough -= 1;
    if (_pierceThrough <= 0) engine::Destroy(GetGameObject());
}
