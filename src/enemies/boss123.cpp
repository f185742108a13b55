/*
 * Keeps three skills behind cooldowns and runs the second in up to two phases. Skill_2 chops at
 * once at a near soldier; for a farther one it raises the dash flag, and the Skill_2_Attack
 * coroutine looks for somebody to chop while UpdateSkills counts the dash down. A chop and the
 * timeout both lower that flag and lead to Skill_2_End, which frees the loop.
 */
#include "enemies/boss123.h"

#include "engine/time/time.h"

using engine::GameObject;

void Boss123::UpdateSkills() {
    RunCooldown(_is_used_skill_1, _used_skill_1_time, _skill_1_cd);
    if (_is_used_skill_2 && _skill_2_buff_time > 0) {
        _skill_2_buff_time -= engine::Time::DeltaTime();
        // A chop lowers the flag but leaves the timer running, so without the flag test the timer
        // would end the skill a second time.
        if (_skill_2_buff_time <= 0 && _is_skill_2_buff) {
            // A dash that met nobody within 10 ends the chop skill: the loop decides again.
            _is_skill_2_buff = false;
            Skill_2_End();
        }
    }
    RunCooldown(_is_used_skill_2, _used_skill_2_time, _skill_2_cd);
    RunCooldown(_is_used_skill_3, _used_skill_3_time, _skill_3_cd);
}

bool Boss123::SkillInProgress() const {
    return _used_skill_1 || _used_skill_2 || _used_skill_3;
}

bool Boss123::TrySkills() {
    return TrySkill(_is_used_skill_1, !_is_used_skill_1, [this] { return Skill_1(); }) ||
           TrySkill(_is_used_skill_2, !_is_used_skill_2, [this] { return Skill_2(); }) ||
           TrySkill(_is_used_skill_3, !_is_used_skill_3, [this] { return Skill_3(); });
}

float Boss123::MoveSpeed(bool) const {
    // The scale is added to 1, so a scale of 1 doubles the speed: 4 becomes 8 during the dash.
    return _is_skill_2_buff ? _max_speed * (1 + _skill_2_buff_scale) : _max_speed;
}

bool Boss123::Skill_1() {
    if (!FirstSoldier(_skill_1_range, false)) return false;
    _used_skill_1 = true;
    SetStopAI();
    SetBlow(_attack, _skill_1_attack_range);
    PlayState("Skill_1");
    PlayEffect(_skill_1_effect.Get());
    return true;
}

// Skill_1 schedules no end of its own, so the loop stays held until this is called through its
// registered name.
void Boss123::Skill_1_End() {
    _used_skill_1 = false;
    ResumeAtFullSpeed();
}

bool Boss123::Skill_2() {
    GameObject* soldier = FirstSoldier(_skill_2_range, true);
    if (!soldier) return false;
    const float d =
        engine::Vector3::Distance(GetTransform()->Position(), soldier->GetTransform()->Position());
    // The collider reached into the sphere while its object stands beyond it.
    if (d > 18) return false;
    _used_skill_2 = true;
    SetBlow(_attack, _skill_2_attack_range);
    // A soldier at 14 starts a dash; one at 10 or nearer is chopped straight away.
    if (d > 10) {
        _skill_2_buff_time = 10;
        _is_skill_2_buff = true;
        SetNavSpeed(_max_speed * (_skill_2_buff_scale + 1));
        // The flag has to be up before this starts, because the coroutine's loop tests it before
        // its first search.
        StartCoroutine("Skill_2_Attack", Skill_2_Attack());
    } else {
        Skill_Chop(soldier);
    }
    return true;
}

engine::Routine Boss123::Skill_2_Attack() {
    // A dead boss or a finished stage makes no more chops.
    while (_is_skill_2_buff && !is_death && !StageOver()) {
        if (GameObject* soldier = FirstSoldier(10, true)) Skill_Chop(soldier);
        co_await engine::WaitForSeconds{0.5f};
    }
}

void Boss123::Skill_Chop(GameObject* _target_obj) {
    // Ends the dash for both watchers: the coroutine stops at its next test and the timeout no
    // longer fires.
    _is_skill_2_buff = false;
    const engine::Vector3 at = _target_obj->GetTransform()->Position();
    FaceTarget(at);
    SetBlow(_attack, 10);
    if (BossAnimatorController* a = _boss_animator.Get()) a->SetTargetAndMove(at, 30, 5);
    PlayState("Skill_2");
    Invoke("Skill_2_End", 2);
    PlayEffect(_skill_2_effect.Get());
}

void Boss123::Skill_2_End() {
    EndSkill(_used_skill_2);
}

bool Boss123::Skill_3() {
    GameObject* soldier = FirstSoldier(_skill_3_range, true);
    if (!soldier) return false;
    _used_skill_3 = true;
    _skill_3_target = soldier;
    FaceTarget(soldier->GetTransform()->Position());
    SetStopAI();
    if (BossAnimatorController* a = _boss_animator.Get()) {
        // The rush gets the object, not a point as the chop does, so it keeps heading for a
        // soldier who moves.
        a->_move_target_obj = soldier;
        a->_move_speed = 15;
    }
    SetBlow(_attack, _skill_3_attack_range);
    PlayState("Skill_3");
    Invoke("Skill_3_End", 2);
    PlayEffect(_skill_3_effect.Get());
    return true;
}

void Boss123::Skill_3_End() {
    EndSkill(_used_skill_3);
}
