/*
 * Takes its aim at the moment of the throw, then marks the same point the bomb is sent to.
 */
#include "enemies/boss9.h"

#include "enemies/boss_venom_weapon.h"

void Boss9::SetBossData(int _id, int _boss_level) {
    BossBaseClass::SetBossData(_id, _boss_level);
    _skill_used_range = 30;
    _skill_cd = 5;
}

void Boss9::ThrowingVenomBombs() {
    if (!_skill_obj) return;
    engine::GameObject* target = _target_obj.Get();
    engine::Vector3 aim = target ? target->GetTransform()->Position() : GetTransform()->Position();
    engine::GameObject* bomb = engine::Instantiate(_skill_obj, LaunchPoint(), engine::Quaternion());
    if (auto* w = bomb->GetComponent<BossVenomWeapon>()) {
        // An attack of 100 gives the bomb 20 damage, and a skill range of 5 gives it 2.5.
        w->SetWeaponData(static_cast<float>(_attack) * 0.2f, _skill_attack_range * 0.5f);
        w->SetTargetAndMove(aim);
    }
    ShowMark(aim);
}
