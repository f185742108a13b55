/*
 * Runs three skills off cooldown flags that UpdateSkills advances each frame, while TrySkills
 * starts the first one that is ready. The wind-ups of the second and third share one delayed
 * method, StartSkill_2, which tells them apart by their _used_ flags and then sets the buff
 * timers. One timer keeps the flame coroutine going; the other lets the leap ignore its cooldown.
 */
#include "enemies/boss122.h"

#include "enemies/trail_damage_check_catch.h"
#include "engine/input/input.h"
#include "engine/time/time.h"

void Boss122::SetBossData(int _id, int _boss_level) {
    AnimatedSkillBoss::SetBossData(_id, _boss_level);
    SetBlow(_attack, _attack_range);
}

void Boss122::UpdateSkills() {
    const float dt = engine::Time::DeltaTime();
    RunCooldown(_is_used_skill_1, _used_skill_1_time, _skill_1_cd);
    if (_is_used_skill_2) _skill_2_buff_time -= dt;
    RunCooldown(_is_used_skill_2, _used_skill_2_time, _skill_2_cd);
    if (_is_used_skill_3) _skill_3_buff_time -= dt;
    RunCooldown(_is_used_skill_3, _used_skill_3_time, _skill_3_cd);
    // Development aid: the frenzy at once, without its cooldown.
    if (engine::Input::GetKeyDown(engine::KeyCode::K)) Skill_3();
}

bool Boss122::SkillInProgress() const {
    // The frenzy's wind-up does not hold the loop.
    return _used_skill_1 || _used_skill_2;
}

bool Boss122::TrySkills() {
    // The first skill that starts ends the chain, so one call starts at most one. The leap is also
    // offered during its cooldown while frenzy time is left.
    return TrySkill(_is_used_skill_1, !_is_used_skill_1 || _skill_3_buff_time > 0,
                    [this] { return Skill_1(); }) ||
           TrySkill(_is_used_skill_2, !_is_used_skill_2, [this] { return Skill_2(); }) ||
           TrySkill(_is_used_skill_3, !_is_used_skill_3, [this] { return Skill_3(); });
}

bool Boss122::Skill_1() {
    engine::GameObject* soldier = FirstSoldier(_skill_1_range, true);
    if (!soldier) return false;
    _used_skill_1 = true;
    // The landing point is fixed here; a soldier who walks away afterwards is not followed.
    const engine::Vector3 at = soldier->GetTransform()->Position();
    FaceTarget(at);
    SetStopAI();
    SetBlow(_attack, 7);
    if (BossAnimatorController* a = _boss_animator.Get()) a->SetTargetAndMove(at, 30, 5);
    PlayState("Skill_1");
    Invoke("EndSkill_1", 2);
    PlayEffect(_skill_1_effect.Get());
    return true;
}

void Boss122::EndSkill_1() {
    EndSkill(_used_skill_1);
}

bool Boss122::Skill_2() {
    _used_skill_2 = true;
    PlayState("Skill_2");
    PlayEffect(_skill_2_effect.Get());
    Invoke("StartSkill_2", 2);
    SetStopAI();
    return true;
}

bool Boss122::Skill_3() {
    _used_skill_3 = true;
    PlayState("Skill_2");
    PlayEffect(_skill_2_effect.Get());
    SetStopAI();
    Invoke("StartSkill_2", 2);
    return true;
}

// Handles and lowers whichever flags are up. If both wind-ups overlap, the first call starts both
// buffs, and the later one finds neither flag and returns without touching the boss's movement.
void Boss122::StartSkill_2() {
    if (_used_skill_2) {
        _skill_2_buff_time = 10;
        _used_skill_2 = false;
        StartCoroutine("CreateSkill2", CreateSkill2());
    } else if (!_used_skill_3) {
        return;
    }
    if (_used_skill_3) {
        _skill_3_buff_time = 5;
        _used_skill_3 = false;
    }
    ResumeAtFullSpeed();
}

// Drops a flame where the boss stands every 0.2 s, so about 50 in a 10 s buff.
engine::Routine Boss122::CreateSkill2() {
    while (_skill_2_buff_time > 0 && !is_death) {
        if (_flame_obj) {
            engine::GameObject* flame =
                engine::Instantiate(_flame_obj, GetTransform()->Position(), engine::Quaternion());
            // The damage is cut to a whole number: an attack of 55 gives 16.5, passed on as 16.
            if (auto* zone = flame->GetComponent<TrailDamageCheckCatch>())
                zone->Init(5, static_cast<int64_t>(static_cast<float>(_attack) * 0.3f), 3, 0);
        }
        co_await engine::WaitForSeconds{0.2f};
    }
}
