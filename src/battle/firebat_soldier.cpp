#include "battle/firebat_soldier.h"

void FirebatSoldier::Shooting(engine::GameObject* /*_obj*/) {}

// The flame is lit and put out by the flame projector of this role's weapon.
void FirebatSoldier::StartShooting() {
    is_launch = true;
}
void FirebatSoldier::StopShooting() {
    is_launch = false;
}

void FirebatSoldier::SetWeaponData(DataStruct::WeaponStruct _weapon_data) {
    StoreWeaponData(_weapon_data);
}

void FirebatSoldier::SetSoldierAnimator(SoldierState _state) {
    ApplySoldierAnimator(_state);
}

void FirebatSoldier::SetSoldierParachuteAnimation(const std::string& AnimationName) {
    SoldierBase::SetSoldierParachuteAnimation(AnimationName);
}

void FirebatSoldier::Awake() {
    AwakeRole(true);
}
