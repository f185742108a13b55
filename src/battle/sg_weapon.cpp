#include "battle/sg_weapon.h"

#include "battle/weapon_damage.h"
#include "engine/core/game_object.h"

void SGweapon::SetWeaponData(DataStruct::WeaponStruct _data) {
    _struct_data = _data;
    _weapon_attack = static_cast<float>(_data.Attack);
    _weapon_critical = _data.Critical * 0.01f;
}

void SGweapon::OnParticleCollision(engine::GameObject* other) {
    // Several pellets may land in one step; the shot damages one enemy only.
    if (hit_ || !other || !other->CompareTag("Enemy")) return;
    hit_ = true;
    WeaponDamage::Hit(other, _weapon_attack, _weapon_critical);
    engine::Transform* parent = GetTransform()->Parent();
    engine::Destroy(parent ? parent->GetGameObject() : GetGameObject());
}
