/*
 * Strikes the enemies around the current target with electric arcs. Shooting deals the damage at
 * once, while the arc it creates is only a short-lived picture that FXLine keeps stretched to the
 * target. SetWeaponData supplies the volley size, attack and critical chance that Shooting reads.
 */
#include "battle/medic_soldier.h"

#include "battle/fx_line.h"
#include "battle/sound_ids.h"
#include "battle/target_search.h"
#include "battle/weapon_damage.h"
#include "engine/core/game_object.h"

std::vector<engine::GameObject*> MedicSoldier::GetTargetList() {
    return TargetSearch::AroundTarget(_Launch_target.Get(), _bullet_number);
}

void MedicSoldier::Shooting(engine::GameObject* /*_obj*/) {
    if (!is_launch) return;
    // One roll for the whole volley: every arc of it carries the same damage.
    const bool critical = WeaponDamage::RollCritical(_weapon_critical);
    // Played once per volley and before the targets are looked up, so it sounds even when the list
    // is empty.
    WeaponPlayEffectSound(SoundIds::ElectricShock_Shoot);
    engine::Transform* muzzle = _Launch_point ? _Launch_point->GetTransform() : GetTransform();
    for (engine::GameObject* target : GetTargetList()) {
        engine::GameObject* arc =
            engine::Instantiate(_Launch_Bullet, muzzle->Position(), engine::Quaternion::Identity());
        // Damage comes before the arc is checked, so a failed Instantiate costs only the picture,
        // not the hit.
        WeaponDamage::HitWith(target, _weapon_attack, critical);
        if (!arc) continue;
        arc->GetTransform()->SetParent(muzzle->Parent() ? muzzle->Parent() : muzzle);
        if (auto* fx = arc->GetComponent<FXLine>()) {
            // The target has to be set before UpdateStarPoint reads it. If the arc has not started
            // yet, that call does nothing and FXLine's own Start places the ends with this target.
            fx->targetObj = engine::Ref<engine::GameObject>(target);
            fx->UpdateStarPoint();
        }
        arc->SetActive(true);
        engine::Destroy(arc, 0.25f);
    }
}

void MedicSoldier::StartShooting() {
    StartAttackTarget(AttackPattern::TriggerAndFire);
}
void MedicSoldier::StopShooting() {
    StopAttackTarget();
}

void MedicSoldier::SetWeaponData(DataStruct::WeaponStruct _weapon_data) {
    StoreWeaponData(_weapon_data);
    _bullet_number = _weapon_data.Attack_Number;
    _weapon_attack = static_cast<float>(_weapon_data.Attack);
    // Percent to fraction, the form passed to RollCritical: 15 becomes 0.15.
    _weapon_critical = _weapon_data.Critical * 0.01f;
}

void MedicSoldier::SetSoldierAnimator(SoldierState _state) {
    ApplySoldierAnimator(_state);
}

void MedicSoldier::SetSoldierParachuteAnimation(const std::string& AnimationName) {
    SoldierBase::SetSoldierParachuteAnimation(AnimationName);
}

void MedicSoldier::Awake() {
    AwakeRole(true);
}
