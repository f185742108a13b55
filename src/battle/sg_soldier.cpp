/*
 * Fires a fan of shots each time the base's attack routine calls Shooting with the current target.
 * Every shot is spawned at the muzzle, given the stored weapon record and turned to its own yaw.
 * SetWeaponData supplies the record, the fan's width and the shot count, and Start raises a count
 * below three.
 */
#include "battle/sg_soldier.h"

#include "battle/sg_weapon.h"
#include "battle/sound_ids.h"
#include "engine/core/game_object.h"

void SGSoldier::Shooting(engine::GameObject* _obj) {
    // Stored even when the volley is refused, as the attack routine passes it back in on its next
    // round.
    _Launch_target = engine::Ref<engine::GameObject>(_obj);
    // Without a target there is nothing to turn the muzzle to, and no volley.
    if (!is_launch || !_obj) return;
    engine::Transform* muzzle = _Launch_point ? _Launch_point->GetTransform() : GetTransform();
    muzzle->LookAt(_obj->GetTransform()->Position());
    const int n = static_cast<int>(BulletCount_LinerCount);
    if (n > 0) {
        // A fan of one has no spread: its one shot leaves along the heading.
        const float step = n > 1 ? Range / static_cast<float>(n - 1) : 0.0f;
        // Half the width is taken off to centre the fan: Range 90 with 3 shots and heading 0 gives
        // step 45 and yaws -45, 0 and 45.
        const float half = n > 1 ? Range * 0.5f : 0.0f;
        // Read after LookAt, because without a launch point that call turns the soldier itself.
        const float yaw = GetTransform()->EulerAngles().y;
        for (int i = 0; i < n; ++i) {
            engine::GameObject* shot = engine::Instantiate(_Launch_Bullet, muzzle->Position(),
                                                           engine::Quaternion::Identity());
            if (!shot) continue;
            for (engine::Transform* ch : shot->GetTransform()->Children()) {
                if (ch->GetGameObject()->Name() != "fx_Shotgun_bullet") continue;
                if (auto* w = ch->GetGameObject()->GetComponent<SGweapon>())
                    w->SetWeaponData(_struct_data);
            }
            shot->GetTransform()->SetRotation(
                engine::Quaternion::Euler(0, yaw - half + static_cast<float>(i) * step, 0));
            if (_bullet_parent) shot->GetTransform()->SetParent(_bullet_parent->GetTransform());
            // A shot that strikes nothing goes after 2 s.
            engine::Destroy(shot, 2.0f);
        }
    }
    // One request per volley, not per shot.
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
