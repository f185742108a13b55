/*
 * Fires the rifleman's volley and passes the role's other calls on to SoldierBase. Shooting reads
 * the target and the launch flag from the soldier's state, not from its argument, and spawns as
 * many bullets as SetWeaponData last set.
 */
#include "battle/ar_soldier.h"

#include "battle/ar_weapon.h"
#include "battle/sound_ids.h"
#include "engine/math/random.h"

void ARSoldier::Shooting(engine::GameObject* /*_obj*/) {
    engine::GameObject* target = _Launch_target.Get();
    // The target may be gone by the time the shot comes, so both are checked before any effect or
    // sound plays.
    if (!target || !is_launch) return;
    if (_Launch_effect) _Launch_effect->Play();
    SetFire();
    engine::Transform* muzzle = _Launch_point ? _Launch_point->GetTransform() : GetTransform();
    const engine::Vector3 from = muzzle->Position();
    const engine::Vector3 tp = target->GetTransform()->Position();
    for (int i = 0; i < _bullet_number; ++i) {
        // The scatter grows with the volley: 3 bullets start within 0.3 units of the muzzle, a
        // single one within 0.1.
        engine::Vector3 at = from + engine::Random::InsideUnitSphere() * (0.1f * _bullet_number);
        engine::GameObject* bullet =
            engine::Instantiate(_Launch_Bullet, at, engine::Quaternion::Identity());
        if (!bullet) continue;
        if (auto* w = bullet->GetComponent<ARweapon>()) w->SetWeaponData(_struct_data);
        // Aiming at the bullet's own height keeps its flight level, whatever the target's height.
        bullet->GetTransform()->LookAt(engine::Vector3{tp.x, at.y, tp.z});
        if (_bullet_parent) bullet->GetTransform()->SetParent(_bullet_parent->GetTransform());
    }
    WeaponPlayEffectSound(SoundIds::AR_Shoot);
}

void ARSoldier::StartShooting() {
    StartAttackTarget(AttackPattern::FireAtOnce);
}
void ARSoldier::StopShooting() {
    StopAttackTarget();
}

void ARSoldier::SetWeaponData(DataStruct::WeaponStruct _weapon_data) {
    StoreWeaponData(_weapon_data);
    // Sets the volley's size and, through it, the scatter's radius in Shooting.
    _bullet_number = _weapon_data.Attack_Number;
}

void ARSoldier::SetSoldierAnimator(SoldierState _state) {
    ApplySoldierAnimator(_state);
}

void ARSoldier::SetSoldierParachuteAnimation(const std::string& AnimationName) {
    SoldierBase::SetSoldierParachuteAnimation(AnimationName);
}

void ARSoldier::Awake() {
    AwakeRole(true);
}
