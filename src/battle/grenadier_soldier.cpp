/*
 * Throws a volley of grenades, one for each enemy that GetTargetList finds around the current
 * target. StartShooting and StopShooting leave the attack pattern to the base class, and Shooting
 * does nothing unless is_launch is set. Each grenade receives its weapon data and path here, then
 * flies and explodes on its own.
 */
#include "battle/grenadier_soldier.h"

#include "battle/grenadier_move.h"
#include "battle/sound_ids.h"
#include "battle/target_search.h"
#include "engine/core/game_object.h"

std::vector<engine::GameObject*> GrenadierSoldier::GetTargetList() {
    return TargetSearch::AroundTarget(_Launch_target.Get(), _bullet_number);
}

void GrenadierSoldier::Shooting(engine::GameObject* /*_obj*/) {
    if (!is_launch) return;
    engine::Transform* muzzle = _Launch_point ? _Launch_point->GetTransform() : GetTransform();
    const engine::Vector3 from = muzzle->Position();
    for (engine::GameObject* target : GetTargetList()) {
        engine::GameObject* grenade =
            engine::Instantiate(_Launch_Bullet, from, engine::Quaternion::Identity());
        if (!grenade) continue;
        auto* move = grenade->GetComponent<GrenadierMove>();
        if (move) move->SetWeaponData(_struct_data);
        const engine::Vector3 tp = target->GetTransform()->Position();
        // The landing point is where the target stands at the throw, with the height fixed at 0.1;
        // the grenade does not follow an enemy that walks on.
        const engine::Vector3 landing{tp.x, 0.1f, tp.z};
        grenade->GetTransform()->LookAt(landing);
        if (_bullet_parent) grenade->GetTransform()->SetParent(_bullet_parent->GetTransform());
        // Comes after placing and parenting, because the curve starts from the grenade's position
        // at this call.
        if (move) move->SetTargetAndMove(landing);
    }
    WeaponPlayEffectSound(SoundIds::Grenade_Shoot);
}

void GrenadierSoldier::StartShooting() {
    StartAttackTarget(AttackPattern::Grenade);
}
void GrenadierSoldier::StopShooting() {
    StopAttackTarget();
}

void GrenadierSoldier::SetWeaponData(DataStruct::WeaponStruct _weapon_data) {
    StoreWeaponData(_weapon_data);
    // Upper limit for the grenades of one volley.
    _bullet_number = _weapon_data.Attack_Number;
}

void GrenadierSoldier::SetSoldierAnimator(SoldierState _state) {
    ApplySoldierAnimator(_state);
}

void GrenadierSoldier::SetSoldierParachuteAnimation(const std::string& AnimationName) {
    SoldierBase::SetSoldierParachuteAnimation(AnimationName);
}

void GrenadierSoldier::Awake() {
    AwakeRole(true);
}
