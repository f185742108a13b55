#include "battle/dogrobber_soldier.h"

#include "battle/sound_ids.h"

void DogrobberSoldier::Shooting(engine::GameObject* _obj) {
    (void)_obj;
    if (!is_launch || !_Launch_target) return;
    // The volley's weapon objects are made by this role's weapon class.
}

void DogrobberSoldier::StartShooting() {
    StartAttackTarget(AttackPattern::Strike);
}
void DogrobberSoldier::StopShooting() {
    StopAttackTarget();
}

void DogrobberSoldier::SetWeaponData(DataStruct::WeaponStruct _weapon_data) {
    StoreWeaponData(_weapon_data);
    _bullet_number = 1;
}

void DogrobberSoldier::SetSoldierAnimator(SoldierState _state) {
    ApplySoldierAnimator(_state);
}

void DogrobberSoldier::SetSoldierParachuteAnimation(const std::string& AnimationName) {
    SoldierBase::SetSoldierParachuteAnimation(AnimationName);
}

void DogrobberSoldier::Awake() {
    AwakeRole(false);
}
