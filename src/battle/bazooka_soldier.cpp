/*
 * Fires a volley of one rocket per chosen target and leaves the rest of a soldier's work to the
 * base class. SetWeaponData has to come before the first volley, as it stores both the figures
 * handed on to the rockets and the number of targets to look for. StartShooting and StopShooting
 * switch the base's attack on and off.
 */
#include "battle/bazooka_soldier.h"

#include "battle/bazooka_weapon.h"
#include "battle/sound_ids.h"
#include "battle/target_search.h"
#include "engine/core/game_object.h"

std::vector<engine::GameObject*> BazookaSoldier::GetTargetList() {
    return TargetSearch::AroundTarget(_Launch_target.Get(), _bullet_number);
}

void BazookaSoldier::Shooting(engine::GameObject* /*_obj*/) {
    if (!is_launch) return;
    if (_Launch_effect) _Launch_effect->Play();
    // Without a launch point the rockets leave from the soldier's own position.
    engine::Transform* muzzle = _Launch_point ? _Launch_point->GetTransform() : GetTransform();
    const engine::Vector3 from = muzzle->Position();
    for (engine::GameObject* target : GetTargetList()) {
        engine::GameObject* rocket =
            engine::Instantiate(_Launch_Bullet, from, engine::Quaternion::Identity());
        if (!rocket) continue;
        if (auto* w = rocket->GetComponent<BazookaWeapon>()) w->SetWeaponData(_struct_data);
        const engine::Vector3 tp = target->GetTransform()->Position();
        // Aiming at the target's x and z but at the muzzle's height keeps the flight level: from
        // height 1.5, a target at (4, 0, 9) is aimed at as (4, 1.5, 9).
        rocket->GetTransform()->LookAt(engine::Vector3{tp.x, from.y, tp.z});
        if (_bullet_parent) rocket->GetTransform()->SetParent(_bullet_parent->GetTransform());
    }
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
