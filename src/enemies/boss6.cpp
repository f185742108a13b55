/*
 * Alternates fast and normal running on one timer, _used_time, which Update advances. SetBossData
 * sets the cycle and starts the first burst; the normal speeds return at 5 s, and at 10 s the
 * timer restarts with a new burst.
 */
#include "enemies/boss6.h"

#include "enemies/boss_parts.h"
#include "engine/anim/animator.h"
#include "engine/time/time.h"

void Boss6::Start() {
    BossInit();
    StartCoroutine("DetectionPlayer", DetectionPlayer());
    InitSlow();
}

void Boss6::SetBossData(int _id, int _boss_level) {
    BossBaseClass::SetBossData(_id, _boss_level);
    _skill_cd = 10;
    _skill_time = 5;
    UpEnemySpeed();
}

void Boss6::SetBossState(BossBaseState _state) {
    // Death is final: no later state replaces it or fires the skill trigger.
    if (_boss_state == BossBaseState::DEATH) return;
    BossBaseClass::SetBossState(_state);
    if (_state == BossBaseState::SKILL)
        if (engine::Animator* a = _enemy_animator.Get()) a->SetTrigger("Skill");
}

void Boss6::UpEnemySpeed() {
    _is_used = true;
    BossParts::BurstSpeeds(_enemy_id, 2, _min_speed, _max_speed, _skill_effect.Get());
}

void Boss6::RecoverEnemySpeed() {
    BossParts::BurstSpeeds(_enemy_id, 1, _min_speed, _max_speed, _skill_effect.Get());
}

void Boss6::Update() {
    UpdateBossBase();
    UpdateSlow();
    if (!_is_used) return;
    _used_time += engine::Time::DeltaTime();
    // Repeats each frame from 5 s on. In the frame that reaches 10 s it runs before UpEnemySpeed,
    // so the burst has the last word.
    if (_used_time >= _skill_time) RecoverEnemySpeed();
    if (_used_time >= _skill_cd) {
        _is_used = false;
        _used_time = 0;
        UpEnemySpeed();
    }
}

engine::Routine Boss6::DetectionPlayer() {
    return StandardDetection(false);
}
