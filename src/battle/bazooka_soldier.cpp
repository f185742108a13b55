#include "battle/bazooka_soldier.h"

#include "battle/sound_ids.h"

void BazookaSoldier::Shooting(engine::GameObject* _obj) {
    (void)_obj;
    if (!is_launch || !_Launch_target) return;
    // The volley's weapon objects are made by this role's weapon class.
    WeaponPlayEffectSound(SoundIds::RPG_Shoot);
}

void BazookaSoldier::StartShooting() {
    StartAttackTarget(AttackPattern::TriggerAndFire);
}
void BazookaSoldier::StopShooting() {
    StopAttackTarget();
}

void BazookaSoldier::SetWeaponData(DataStruct::WeaponStruct _weapon_data) {
    StoreWeaponData(_weapon_data);
    _bullet_number = _weapon_data.Attack_Number;
}

void BazookaSoldier::SetSoldierAnimator(SoldierState _state) {
    ApplySoldierAnimator(_state);
}

void BazookaSoldier::SetSoldierParachuteAnimation(const std::string& AnimationName) {
    SoldierBase::SetSoldierParachuteAnimation(AnimationName);
}

void BazookaSoldier::Awake() {
    AwakeRole(true);
}
