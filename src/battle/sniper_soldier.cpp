/*
 * Spawns one bullet for each round of the base's attack routine, hands it the stored weapon record
 * and turns it towards the target. The remaining overrides pass straight on to the base.
 */
#include "battle/sniper_soldier.h"

#include "battle/sniper_weapon.h"
#include "battle/sound_ids.h"

// The argument is ignored: the target comes from _Launch_target, which must be set beforehand.
void SniperSoldier::Shooting(engine::GameObject* /*_obj*/) {
    if (!is_launch) return;
    engine::GameObject* target = _Launch_target.Get();
    if (!target) return;

    engine::Transform* muzzle = _Launch_point ? _Launch_point->GetTransform() : GetTransform();
    const engine::Vector3 at = muzzle->Position();
    engine::GameObject* bullet =
        engine::Instantiate(_Launch_Bullet, at, engine::Quaternion::Identity());
    // A failed spawn gives neither muzzle effect nor sound.
    if (!bullet) return;
    if (auto* w = bullet->GetComponent<SniperWeapon>()) w->SetWeaponData(_struct_data);
    if (_Launch_effect) _Launch_effect->Play();
    const engine::Vector3 tp = target->GetTransform()->Position();
    // The muzzle's height replaces the target's, so the bullet flies level: from y 1.5 at a target
    // on y 0 it aims at y 1.5.
    bullet->GetTransform()->LookAt(engine::Vector3{tp.x, at.y, tp.z});
    if (_bullet_parent) bullet->GetTransform()->SetParent(_bullet_parent->GetTransform());
    WeaponPlayEffectSound(SoundIds::RF_Shoot);
}

void SniperSoldier::StartShooting() {
    StartAttackTarget(AttackPattern::WaitFirst);
}
void SniperSoldier::StopShooting() {
    StopAttackTarget();
}

void SniperSoldier::SetWeaponData(DataStruct::WeaponStruct _weapon_data) {
    StoreWeaponData(_weapon_data);
}

void SniperSoldier::SetSoldierAnimator(SoldierState _state) {
    ApplySoldierAnimator(_state);
}

void SniperSoldier::SetSoldierParachuteAnimation(const std::string& AnimationName) {
    SoldierBase::SetSoldierParachuteAnimation(AnimationName);
}

void SniperSoldier::Awake() {
    AwakeRole(true);
}
