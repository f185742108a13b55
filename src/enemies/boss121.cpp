/*
 * Drives three skills on top of the shared boss behaviour: a shield raised by damage taken, walls
 * raised from the detection loop, and a lunge that may follow them. Update runs the shield and
 * wall clocks from the moment each skill starts and moves the boss during the lunge, while Invoke
 * calls and the CreateObstacle coroutine time the other steps. The is_used flags mark a skill
 * under way and hold back new decisions; the _used flags mark the cooldowns.
 */
#include "enemies/boss121.h"

#include <algorithm>

#include "battle/player_controll.h"
#include "battle/soldier.h"
#include "battle/soldier_mgr.h"
#include "enemies/battle_side.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kWallBehind = 5;
constexpr float kWallLife = 3;
constexpr float kWallGap = 1.5f;

void Trigger(engine::Animator* a, const char* name) {
    if (a) a->SetTrigger(name);
}
void Play(const engine::Ref<engine::ParticleSystem>& p) {
    if (auto* ps = p.Get()) ps->Play();
}
}  // namespace

void Boss121::Start() {
    _skill_3_obj_list.clear();
    BossInit();
    InitSlow();
    StartCoroutine("DetectionPlayer", DetectionPlayer());
    if (_boss_mater) _boss_mater->SetFloat("_Shine", 0);
}

void Boss121::Update() {
    const float dt = engine::Time::DeltaTime();
    UpdateBossBase();
    UpdateSlow();
    if (_used_skill_1) {
        _skill_1_time += dt;
        if (_skill_1_time > kSkill1Cd) {
            _used_skill_1 = false;
            // Cleared as the cooldown ends, so damage taken while it ran does not count towards
            // the next shield.
            _skill_1_hp_number = 0;
        }
        if (_skill_1_time > kSkill1BuffTime) Skill1_End();
    }
    if (_used_skill_2) {
        _skill_2_time += dt;
        if (_skill_2_time > kSkill2Cd) {
            _skill_2_time = 0;
            _used_skill_2 = false;
        }
    }
    if (is_used_skill_3 && StageOver()) {
        EndLunge();
        return;
    }
    if (is_used_skill_3 && !is_skill_3_end) {
        // The cap makes the time reach exactly 1, which the equality test below relies on.
        // UsedSkill3 does not reset this time, so it must be put back to 0 when a lunge ends, here
        // or in EndLunge.
        _skill_3_time = std::min(_skill_3_time + dt, 1.0f);
        GetTransform()->SetPosition(
            Vector3::Lerp(GetTransform()->Position(), _skill_3_end_point, _skill_3_time));
        if (_skill_3_time == 1) {
            _skill_3_time = 0;
            is_skill_3_end = true;
            Invoke("Skill_3_BOOM", 1);
        }
    }
    // Development key: the lunge at once.
    if (engine::Input::GetKeyDown(engine::KeyCode::A)) UsedSkill3();
}

engine::Routine Boss121::DetectionPlayer() {
    return StandardDetection(true, 0.5f, &is_show_attack_effect);
}

bool Boss121::StartSkillAt(float distSq) {
    if (distSq > kSkill2Range * kSkill2Range || _used_skill_2) return false;
    UsedSkill2();
    return true;
}

void Boss121::EnemyHit(int64_t _number) {
    if (is_skill_1_effective) return;
    BossBaseClass::EnemyHit(_number);
    _skill_1_hp_number += static_cast<float>(_number);
    // Reaching a fifth is enough: with a maximum of 1000, 200 damage raises the shield.
    if (_skill_1_hp_number * 5 >= static_cast<float>(enemy_max_hp) && !is_death && !_used_skill_1)
        UsedSkill1();
}

void Boss121::ShowAttackEffect() {
    if (is_show_attack_effect) return;
    is_show_attack_effect = true;
    Play(_attack_effect);
}

void Boss121::UsedSkill1() {
    _skill_1_time = 0;
    is_used_skill_1 = true;
    _used_skill_1 = true;
    if (_skill_1_effect) _skill_1_effect->SetActive(true);
    // Hits are turned away from the first moment, so the 10 s of protection include the 1.5 s
    // stance.
    is_skill_1_effective = true;
    SetStopAI();
    Trigger(_enemy_animator.Get(), "skill_1");
    Invoke("UsedSkill1_End", 1.5f);
}

void Boss121::UsedSkill1_End() {
    SetStarAI();
    is_used_skill_1 = false;
}

void Boss121::Skill1_End() {
    if (_skill_1_effect) _skill_1_effect->SetActive(false);
    is_skill_1_effective = false;
}

void Boss121::UsedSkill2() {
    SetStopAI();
    is_used_skill_2 = true;
    _used_skill_2 = true;
    StartCoroutine("CreateObstacle", CreateObstacle());
}

void Boss121::EndWalls() {
    SetStarAI();
    is_used_skill_2 = false;
}

engine::Routine Boss121::CreateObstacle() {
    _skill_3_obj_list.clear();
    const int walls = 2;
    bool lunge = false;
    for (int i = 0; i < walls; ++i) {
        // A target gone, a dead boss or the stage's end stops the skill.
        GameObject* target = KeptTarget();
        if (!target || is_death || StageOver()) {
            EndWalls();
            co_return;
        }
        Trigger(_enemy_animator.Get(), "skill_2");
        const Vector3 me = GetTransform()->Position();
        const Vector3 at = target->GetTransform()->Position();
        // Steps on from the target, away from the boss: with the boss at x 0 and the target at x
        // 10, the wall stands at x 15.
        const Vector3 point = at - (me - at).Normalized() * kWallBehind;
        if (_skill_2_cube) {
            GameObject* wall = engine::Instantiate(_skill_2_cube, point, engine::Quaternion());
            if ((me - point).SqrMagnitude() > 1e-8f) wall->GetTransform()->LookAt(me);
            engine::Destroy(wall, kWallLife);
            _skill_3_obj_list.emplace_back(wall);
        }
        if (i == walls - 1) {
            // Rolls of 0 to 49 pass, which is 50 of the 99 possible values. The result is kept
            // until the last gap has run out.
            if (kSkill3Chance > static_cast<float>(LungeRoll())) lunge = true;
        }
        co_await engine::WaitForSeconds{kWallGap};
    }
    if (is_death || StageOver()) {
        EndWalls();
        co_return;
    }
    if (lunge)
        UsedSkill3();
    else
        SetStarAI();
    // Lowered after UsedSkill3 has raised its own flag, so HoldsDecision does not turn false
    // between the walls and the lunge.
    is_used_skill_2 = false;
}

int Boss121::LungeRoll() {
    return engine::Random::Range(0, 99);
}

void Boss121::UsedSkill3() {
    if (_skill_3_obj_list.empty() || is_death) return;
    SoldierMgr* squad = SoldierMgr::_Instance.Get();
    Soldier* captain = squad ? squad->_captain.Get() : nullptr;
    if (!captain) {
        // No captain to lunge at: the boss walks on.
        SetStarAI();
        return;
    }
    // Fixed at the start of the lunge, so a captain who moves on can escape the strike.
    _skill_3_end_point = captain->GetTransform()->Position();
    SetStopAI();
    is_skill_3_end = false;
    is_used_skill_3 = true;
    Trigger(_enemy_animator.Get(), "skill_3");
}

// Drops a strike that is still pending and rewinds the flight time, so the next lunge starts from
// 0.
void Boss121::EndLunge() {
    CancelInvoke("Skill_3_BOOM");
    is_used_skill_3 = false;
    is_skill_3_end = false;
    _skill_3_time = 0;
}

void Boss121::Skill_3_BOOM() {
    // Lowered before the stage check, so the strike stops being telegraphed even when it deals
    // nothing.
    is_used_skill_3 = false;
    if (StageOver()) return;
    Trigger(_enemy_animator.Get(), "skill_3_end");
    SetStarAI();
    for (engine::Collider* c :
         engine::Physics::OverlapSphere(GetTransform()->Position(), kSkill3Reach)) {
        GameObject* g = c->GetGameObject();
        if (!BattleSide::IsSoldierTag(g)) continue;
        if (auto* pc = g->GetComponent<PlayerControll>()) pc->PlayerHit(_attack);
    }
    Invoke("ShowSkillAttackEffect", 0.5f);
}

void Boss121::ShowSkillAttackEffect() {
    if (is_death) return;
    Play(_skill_3_effect);
}
