/*
 * Runs a detection loop that patrols without a target, leaps at one in reach when the cooldown
 * allows, and otherwise walks or attacks. JumpEnemy raises the cooldown flag and Update lowers it
 * after 5 s.
 */
#include "enemies/boss7.h"

#include "enemies/boss_jump.h"
#include "engine/anim/animator.h"
#include "engine/time/time.h"

void Boss7::Start() {
    BossInit();
    // Fetched before the coroutine starts, because its loop reads this reference.
    _boss_jump = GetComponent<BossJump>();
    StartCoroutine("DetectionPlayer", DetectionPlayer());
    InitSlow();
}

void Boss7::SetBossData(int _id, int _boss_level) {
    BossBaseClass::SetBossData(_id, _boss_level);
    _skill_used_range = 15;
    _skill_cd = 5;
}

void Boss7::SetBossState(BossBaseState _state) {
    SetBossStateTriggeringSkill(_state);
}

void Boss7::Update() {
    UpdateBossBase();
    UpdateSlow();
    if (!_is_used) return;
    _used_time += engine::Time::DeltaTime();
    if (_used_time >= _skill_cd) {
        _is_used = false;
        _used_time = 0;
    }
}

void Boss7::JumpEnemy() {
    // Raised before the early return on purpose of the loop's flow: DetectionPlayer continues
    // without waiting after this call, so a failed leap that left the flag down would be retried
    // endlessly within one frame.
    _is_used = true;
    BossJump* jump = _boss_jump.Get();
    engine::GameObject* target = _target_obj.Get();
    if (!jump || !target) return;
    jump->SetWeaponData(static_cast<float>(_attack) * 0.33f, _skill_attack_range);
    jump->PlayJump(target->GetTransform()->Position());
}

engine::Routine Boss7::DetectionPlayer() {
    while (!is_death && !StageOver()) {
        if (BossJump* jump = _boss_jump.Get(); jump && jump->IsStartMove) {
            co_await engine::WaitForSeconds{_attack_rate};
            continue;
        }
        float d2 = 0;
        engine::GameObject* target = FindNearestSoldier(_track_range * _track_range, &d2);
        if (!target) {
            StandardPatrol();
            co_await engine::WaitForSeconds{_attack_rate};
            continue;
        }
        // Both sides are squared: a range of 15 gives 225, so a target at a squared distance of
        // 200 is in reach.
        if (d2 <= _skill_used_range * _skill_used_range && !_is_used) {
            JumpEnemy();
            continue;  // the pass begins again and finds the jump under way
        }
        StandardMoveOrAttack(target, d2);
        co_await engine::WaitForSeconds{_attack_rate};
    }
}
