#include "battle/sg_soldier.h"

#include "battle/sound_ids.h"

void SGSoldier::Shooting(engine::GameObject* _obj) {
    (void)_obj;
    _Launch_target = engine::Ref<engine::GameObject>(_obj);
    if (!is_launch) return;
    // The volley's weapon objects are made by this role's weapon class.
    WeaponPlayEffectSound(SoundIds::SG_Shoot);
}

void SGSoldier::StartShooting() {
    StartAttackTarget(AttackPattern::Shotgun);
}
void SGSoldier::StopShooting() {
    StopAttackTarget();
}

void SGSoldier::SetWeaponData(DataStruct::WeaponStruct _weapon_data) {
    StoreWeaponData(_weapon_data);
    Range = _weapon_data.SG_Range;
    BulletCount_LinerCount = static_cast<float>(_weapon_data.SG_Row);
}

void SGSoldier::SetSoldierAnimator(SoldierState _state) {
    ApplySoldierAnimator(_state);
}

void SGSoldier::SetSoldierParachuteAnimation(const std::string& AnimationName) {
    SoldierBase::SetSoldierParachuteAnimation(AnimationName);
}

void SGSoldier::Awake() {
    AwakeRole(true);
}

void SGSoldier::Start() {
    if (BulletCount_LinerCount < 3) BulletCount_LinerCount = 3;
}
