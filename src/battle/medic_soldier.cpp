#include "battle/medic_soldier.h"

#include "battle/sound_ids.h"

void MedicSoldier::Shooting(engine::GameObject* _obj) {
    (void)_obj;
    if (!is_launch || !_Launch_target) return;
    // The volley's weapon objects are made by this role's weapon class.
    WeaponPlayEffectSound(SoundIds::ElectricShock_Shoot);
}

void MedicSoldier::StartShooting() {
    StartAttackTarget(AttackPattern::TriggerAndFire);
}
void MedicSoldier::StopShooting() {
    StopAttackTarget();
    // The arcs' line effect is hidden by the medic's weapon with it.
}

void MedicSoldier::SetWeaponData(DataStruct::WeaponStruct _weapon_data) {
    StoreWeaponData(_weapon_data);
    _bullet_number = _weapon_data.Attack_Number;
    _weapon_attack = static_cast<float>(_weapon_data.Attack);
    _weapon_critical = _weapon_data.Critical * 0.01f;
}

void MedicSoldier::SetSoldierAnimator(SoldierState _state) {
    ApplySoldierAnimator(_state);
}

void MedicSoldier::SetSoldierParachuteAnimation(const std::string& AnimationName) {
    SoldierBase::SetSoldierParachuteAnimation(AnimationName);
}

void MedicSoldier::Awake() {
    AwakeRole(true);
}
