/*
 * Runs a boss that chases soldiers, strikes through its attack clip and tries skills between
 * blows. DetectionPlayer makes the decisions in a coroutine, while Update advances the base class,
 * the slow-down and the subclass's timers each frame. The two meet in shared flags:
 * is_attack_player and whatever SkillInProgress reads hold the loop back, and EndSkill clears a
 * skill's flag and resumes navigation.
 */
#include "enemies/animated_skill_boss.h"

#include "enemies/battle_side.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"

using engine::GameObject;

void AnimatedSkillBoss::Awake() {
    _boss_animator = GetComponent<BossAnimatorController>();
}

void AnimatedSkillBoss::Start() {
    BossInit();
    StartCoroutine("DetectionPlayer", DetectionPlayer());
    InitSlow();
}

void AnimatedSkillBoss::Update() {
    UpdateBossBase();
    UpdateSlow();
    UpdateSkills();
}

engine::Routine AnimatedSkillBoss::DetectionPlayer() {
    while (!is_death && !StageOver()) {
        if (is_attack_player || SkillInProgress()) {
            co_await engine::WaitForSeconds{0.1f};
            continue;
        }
        // No wait follows a started skill, so SkillInProgress must answer true once TrySkills has
        // started one; otherwise the loop could go round again without yielding.
        if (TrySkills()) continue;
        float d2 = 0;
        GameObject* target = FindNearestSoldier(_track_range * _track_range, &d2);
        if (target) {
            // Both sides are squared: with an attack range of 3, a soldier at distance 4 gives 16
            // > 9 and is chased.
            if (d2 > _attack_range * _attack_range) {
                SetBossState(BossBaseState::MOVE);
                SetNavSpeed(MoveSpeed(true));
            } else if (!is_attack_player) {
                FaceTarget(target->GetTransform()->Position());
                // Set before the attack state begins, so the clip's blow finds its damage and
                // reach in the controller.
                SetBlow(_attack, _attack_range);
                SetBossState(BossBaseState::ATTACK);
                PlayEffect(_attack_effect.Get());
            }
            _target_obj = target;
        } else {
            SetBossState(BossBaseState::MOVE);
            SetNavSpeed(MoveSpeed(false));
        }
        co_await engine::WaitForSeconds{_attack_rate};
    }
}

void AnimatedSkillBoss::RunCooldown(bool& running, float& clock, float cd) {
    if (!running) return;
    clock += engine::Time::DeltaTime();
    // The clock must pass cd, not just reach it: with cd 1 and frames of 0.4 s it reads 0.4, 0.8,
    // then 1.2 and stops, dropping the extra 0.2.
    if (clock > cd) {
        clock = 0;
        running = false;
    }
}

void AnimatedSkillBoss::EndSkill(bool& used) {
    // A repeated call for a skill that has already ended does nothing, so it leaves speed and
    // navigation alone.
    if (!used) return;
    used = false;
    ResumeAtFullSpeed();
}

void AnimatedSkillBoss::ResumeAtFullSpeed() {
    SetNavSpeed(_max_speed);
    SetStarAI();
}

void AnimatedSkillBoss::SetNavSpeed(float speed) {
    if (auto* agent = _mesh_agent.Get()) agent->SetSpeed(speed);
}

void AnimatedSkillBoss::SetBlow(int64_t attack, float range) {
    if (BossAnimatorController* a = _boss_animator.Get()) {
        a->_boss_attack = attack;
        a->_boss_range = range;
    }
}

std::vector<GameObject*> AnimatedSkillBoss::SoldiersWithin(float radius, bool living) const {
    std::vector<GameObject*> out;
    // The query yields colliders, so an object with two of them in the sphere is listed twice.
    for (engine::Collider* c : engine::Physics::OverlapSphere(GetTransform()->Position(), radius)) {
        GameObject* g = c->GetGameObject();
        if (living ? BattleSide::LiveSoldier(g) != nullptr : BattleSide::IsSoldierTag(g))
            out.push_back(g);
    }
    return out;
}

GameObject* AnimatedSkillBoss::FirstSoldier(float radius, bool living) const {
    std::vector<GameObject*> all = SoldiersWithin(radius, living);
    return all.empty() ? nullptr : all.front();
}

void AnimatedSkillBoss::PlayEffect(GameObject* effect) {
    if (!effect) return;
    if (auto* ps = effect->GetComponent<engine::ParticleSystem>()) ps->Play();
}

void AnimatedSkillBoss::PlayState(const char* state) {
    if (engine::Animator* a = _enemy_animator.Get()) a->Play(state);
}
