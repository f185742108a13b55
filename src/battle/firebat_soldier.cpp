/*
 * Drives a soldier whose weapon burns continuously instead of firing separate shots. Start finds
 * the projector on the launch point, StartShooting hands it the stored weapon data and lights it,
 * and StopShooting puts it out. Shooting stays empty because the projector deals its damage from
 * its own Update.
 */
#include "battle/firebat_soldier.h"

#include "battle/sound_ids.h"

void FirebatSoldier::Shooting(engine::GameObject* /*_obj*/) {}

void FirebatSoldier::StartShooting() {
    is_launch = true;
    if (_flame_pro) {
        _flame_pro->SetWeaponData(_struct_data);
        _flame_pro->Fire();
    }
    WeaponPlayEffectSound(SoundIds::FlameThrower_Shoot);
}
void FirebatSoldier::StopShooting() {
    is_launch = false;
    if (_flame_pro) _flame_pro->StopFire();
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

void FirebatSoldier::Start() {
    if (_Launch_point)
        _flame_pro = engine::Ref<FlameProjector>(_Launch_point->GetComponent<FlameProjector>());
}
