/*
 * Splits the skill between a coroutine that decides and an Update that times. DetectionPlayer
 * picks a soldier, starts the skill and raises _is_used; Update then watches the animator, calls
 * Throw once and clears the flags when the cooldown is over. The two share _is_used,
 * _is_used_skill and _used_time.
 */
#include "enemies/boss_skill_thrower.h"

#include "engine/anim/animator.h"
#include "engine/time/time.h"

using engine::Vector3;

void BossSkillThrower::Start() {
    BossInit();
    InitSlow();
    StartCoroutine("DetectionPlayer", DetectionPlayer());
}

void BossSkillThrower::SetBossState(BossBaseState _state) {
    SetBossStateTriggeringSkill(_state);
}

Vector3 BossSkillThrower::LaunchPoint() const {
    return _skill_point ? _skill_point->GetTransform()->Position() : GetTransform()->Position();
}

void BossSkillThrower::ShowMark(Vector3 point) const {
    if (!_skill_point_effect) return;
    engine::GameObject* mark =
        engine::Instantiate(_skill_point_effect, point, engine::Quaternion());
    mark->GetTransform()->SetLocalScale(
        Vector3(_skill_attack_range, _skill_attack_range, _skill_attack_range));
    engine::Destroy(mark, 2);
}

void BossSkillThrower::Update() {
    UpdateBossBase();
    UpdateSlow();
    if (!_is_used) return;
    // The cooldown runs from the start of the skill, not from the throw.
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
    // Tested as "at or past half" because a frame rarely falls exactly on the middle;
    // _is_used_skill keeps later frames from throwing again.
    if (StateInfo.IsName("Skill") && StateInfo.normalizedTime >= 0.5f) {
        _is_used_skill = true;
        Throw();
    }
}

engine::Routine BossSkillThrower::DetectionPlayer() {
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
            // Must be set before the continue below: that skips the wait, and the next pass gets
            // past this branch to a wait only because the flag is up.
            _is_used = true;
            SetBossState(BossBaseState::SKILL);
            SkillStarted();
            continue;
        }
        StandardMoveOrAttack(target, d2);
        co_await engine::WaitForSeconds{_attack_rate};
    }
}
