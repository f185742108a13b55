#include "enemies/boss8.h"

#include "enemies/boss_boom_weapon.h"
#include "engine/anim/animator.h"
#include "engine/time/time.h"

using engine::Vector3;

void Boss8::Start() {
    BossInit();
    InitSlow();
    StartCoroutine("DetectionPlayer", DetectionPlayer());
}

void Boss8::SetBossData(int _id, int _boss_level) {
    BossBaseClass::SetBossData(_id, _boss_level);
    _skill_used_range = 30;
    _skill_cd = 5;
}

void Boss8::SetBossState(BossBaseState _state) {
    if (_boss_state == BossBaseState::DEATH) return;
    BossBaseClass::SetBossState(_state);
    if (_state == BossBaseState::SKILL)
        if (engine::Animator* a = _enemy_animator.Get()) a->SetTrigger("Skill");
}

Vector3 Boss8::LaunchPoint() const {
    return _skill_point ? _skill_point->GetTransform()->Position() : GetTransform()->Position();
}

void Boss8::ShowAttackRange() {
    engine::GameObject* target = _target_obj.Get();
    _skill_target_point = target ? target->GetTransform()->Position() : GetTransform()->Position();
    if (!_skill_point_effect) return;
    engine::GameObject* mark =
        engine::Instantiate(_skill_point_effect, _skill_target_point, engine::Quaternion());
    mark->GetTransform()->SetLocalScale(
        Vector3(_skill_attack_range, _skill_attack_range, _skill_attack_range));
    engine::Destroy(mark, 2);
}

void Boss8::ThrowingBombs() {
    if (!_skill_obj) return;
    engine::GameObject* bomb = engine::Instantiate(_skill_obj, LaunchPoint(), engine::Quaternion());
    if (auto* w = bomb->GetComponent<BossBoomWeapon>()) {
        w->SetWeaponData(static_cast<float>(_attack) * 0.33f, _skill_attack_range * 0.5f);
        w->SetTargetAndMove(_skill_target_point);
    }
}

void Boss8::Update() {
    UpdateBossBase();
    UpdateSlow();
    if (!_is_used) return;
    _used_time += engine::Time::DeltaTime();
    if (_used_time >= _skill_cd) {
        _is_used = false;
        _used_time = 0;
        _is_used_skill = false;
    } else if (_is_used_skill) {
        return;
    }
    engine::Animator* a = _enemy_animator.Get();
    if (!a) return;
    StateInfo = a->GetCurrentAnimatorStateInfo(0);
    if (StateInfo.IsName("Skill") && StateInfo.normalizedTime >= 0.5f) {
        _is_used_skill = true;
        ThrowingBombs();
    }
}

engine::Routine Boss8::DetectionPlayer() {
    while (!is_death && !StageOver()) {
        float d2 = 0;
        engine::GameObject* target = FindNearestSoldier(_track_range * _track_range, &d2);
        if (!target) {
            StandardPatrol();
            co_await engine::WaitForSeconds{_attack_rate};
            continue;
        }
        if (d2 <= _skill_used_range * _skill_used_range && !_is_used) {
            FaceTarget(target->GetTransform()->Position());
            _is_used = true;
            SetBossState(BossBaseState::SKILL);
            ShowAttackRange();
            continue;
        }
        StandardMoveOrAttack(target, d2);
        co_await engine::WaitForSeconds{_attack_rate};
    }
}
