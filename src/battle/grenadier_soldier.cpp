#include "battle/grenadier_soldier.h"

#include "battle/sound_ids.h"

void GrenadierSoldier::Shooting(engine::GameObject* _obj) {
    (void)_obj;
    if (!is_launch || !_Launch_target) return;
    // The volley's weapon objects are made by this role's weapon class.
    WeaponPlayEffectSound(SoundIds::Grenade_Shoot);
}

void GrenadierSoldier::StartShooting() {
    StartAttackTarget(AttackPattern::Grenade);
}
void GrenadierSoldier::StopShooting() {
    StopAttackTarget();
}

void GrenadierSoldier::SetWeaponData(DataStruct::WeaponStruct _weapon_data) {
    StoreWeaponData(_weapon_data);
    _bullet_number = _weapon_data.Attack_Number;
}

void GrenadierSoldier::SetSoldierAnimator(SoldierState _state) {
    ApplySoldierAnimator(_state);
}

void GrenadierSoldier::SetSoldierParachuteAnimation(const std::string& AnimationName) {
    SoldierBase::SetSoldierParachuteAnimation(AnimationName);
}

void GrenadierSoldier::Awake() {
    AwakeRole(true);
}
