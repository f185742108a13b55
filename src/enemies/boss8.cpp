/*
 * Fixes the aim when the skill starts and throws later: ShowAttackRange stores and marks the
 * point, and ThrowingBombs sends the bomb there even if the soldier has moved.
 */
#include "enemies/boss8.h"

#include "enemies/boss_boom_weapon.h"

void Boss8::SetBossData(int _id, int _boss_level) {
    BossBaseClass::SetBossData(_id, _boss_level);
    _skill_used_range = 30;
    _skill_cd = 5;
}

void Boss8::ShowAttackRange() {
    engine::GameObject* target = _target_obj.Get();
    // Without a target the boss marks its own position.
    _skill_target_point = target ? target->GetTransform()->Position() : GetTransform()->Position();
    ShowMark(_skill_target_point);
}

void Boss8::ThrowingBombs() {
    if (!_skill_obj) return;
    engine::GameObject* bomb = engine::Instantiate(_skill_obj, LaunchPoint(), engine::Quaternion());
    if (auto* w = bomb->GetComponent<BossBoomWeapon>()) {
        w->SetWeaponData(static_cast<float>(_attack) * 0.33f, _skill_attack_range * 0.5f);
        w->SetTargetAndMove(_skill_target_point);
    }
}
