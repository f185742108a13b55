/*
 * Fires a single bullet at the current target and leaves the rest of a soldier's work to the base
 * class. SetWeaponData stores the figures that Shooting later copies onto the new bullet, so it
 * has to come first. StartShooting and StopShooting switch the base's attack on and off.
 */
#include "battle/commander_soldier.h"

#include "battle/commander_weapon.h"
#include "battle/sound_ids.h"

void CommanderSoldier::Shooting(engine::GameObject* /*_obj*/) {
    if (!is_launch) return;
    engine::GameObject* target = _Launch_target.Get();
    // Leaving before the effect and the sound means that a lost target gives no sign of a shot.
    if (!target) return;
    if (_Launch_effect) _Launch_effect->Play();
    engine::Transform* muzzle = _Launch_point ? _Launch_point->GetTransform() : GetTransform();
    const engine::Vector3 at = muzzle->Position();
    engine::GameObject* bullet =
        engine::Instantiate(_Launch_Bullet, at, engine::Quaternion::Identity());
    if (!bullet) return;
    if (auto* w = bullet->GetComponent<CommanderWeapon>()) w->SetWeaponData(_struct_data);

    const engine::Vector3 tp = target->GetTransform()->Position();
    // The target's height is replaced by the muzzle's, so the bullet flies level instead of
    // tilting towards the target's origin.
    bullet->GetTransform()->LookAt(engine::Vector3{tp.x, at.y, tp.z});
    if (_bullet_parent) bullet->GetTransform()->SetParent(_bullet_parent->GetTransform());
    WeaponPlayEffectSound(SoundIds::HG_Shoot);
}

void CommanderSoldier::StartShooting() {
    StartAttackTarget(AttackPattern::WaitFirst);
}
void CommanderSoldier::StopShooting() {
    StopAttackTarget();
}

void CommanderSoldier::SetWeaponData(DataStruct::WeaponStruct _weapon_data) {
    StoreWeaponData(_weapon_data);
}

void CommanderSoldier::SetSoldierAnimator(SoldierState _state) {
    ApplySoldierAnimator(_state);
}

void CommanderSoldier::SetSoldierParachuteAnimation(const std::string& AnimationName) {
    SoldierBase::SetSoldierParachuteAnimation(AnimationName);
}

void CommanderSoldier::Awake() {
    AwakeRole(true);
}
