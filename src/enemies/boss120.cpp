/*
 * Runs two special moves on top of the shared boss behaviour: a dive onto the captain and a charge
 * through the target. The dive normally begins in the detection loop, is wound up by chained
 * Invoke calls and is then moved stage by stage in Update; the charge normally begins when enough
 * damage has piled up in EnemyHit, and follows its own clock. For both, the is_used flag means the
 * move is under way, while the _used flag marks the cooldown, which counts from the start of the
 * move.
 */
#include "enemies/boss120.h"

#include <algorithm>

#include "battle/player_controll.h"
#include "battle/soldier.h"
#include "battle/soldier_mgr.h"
#include "enemies/battle_side.h"
#include "enemies/enemy_controll.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kDiveHeight = 60;
constexpr float kChargeLength = 30;
constexpr float kTrampleReach = 3;
constexpr int kLayer1Mask = 2;
constexpr int kBuildingMask = 256;

void Trigger(engine::Animator* a, const char* name) {
    if (a) a->SetTrigger(name);
}
}  // namespace

GameObject* Boss120::SquadCaptain() {
    SoldierMgr* squad = SoldierMgr::_Instance.Get();
    Soldier* captain = squad ? squad->_captain.Get() : nullptr;
    return captain ? captain->GetGameObject() : nullptr;
}

void Boss120::Start() {
    BossInit();
    InitSlow();
    StartCoroutine("DetectionPlayer", DetectionPlayer());
}

void Boss120::Update() {
    const float dt = engine::Time::DeltaTime();
    UpdateSlow();
    // A dive skips the chase as well as the death return, because it places the boss itself until
    // the landing.
    if (!is_used_skill_1) {
        if (is_death) return;
        ChaseTarget();
    }
    UpdateHitFlash();
    if (StageOver()) {
        EndSkillsAtStageEnd();
        return;
    }
    if (_used_skill_1) UpdateDive(dt);
    if (_used_skill_2) UpdateCharge(dt);
    // Development keys: the charge along the boss's facing, the dive whatever the distance.
    if (engine::Input::GetKeyDown(engine::KeyCode::A) && !is_used_skill_2 && !_used_skill_2 &&
        !is_used_skill_1 && !is_attack_player)
        LaunchCharge(GetTransform()->Forward());
    if (engine::Input::GetKeyDown(engine::KeyCode::D) && !_used_skill_1 && !is_used_skill_2 &&
        !is_attack_player)
        Skill_1_Start();
}

// Stage 0 is the wind-up, 1 the climb, 2 the hover, 3 the fall and 4 rest. With 1.5 s, 1 s, 2 s
// and 1 s for the first four, a dive takes about 5.5 s, well inside its 30 s cooldown.
void Boss120::UpdateDive(float dt) {
    _skill_1_time += dt;
    if (!(_skill_1_time < kSkill1Cd)) {
        _skill_1_time = 0;
        _used_skill_1 = false;
    }
    if (_skill_1_stage > 0) _skill_1_stage_time += dt;
    engine::Transform* t = GetTransform();
    if (_skill_1_stage == 1) {
        _skill_1_stage_time = std::min(_skill_1_stage_time, 1.0f);
        t->SetPosition(
            Vector3::Lerp(_skill_1_start_point, _skill_1_target_point, _skill_1_stage_time));
        if (_skill_1_stage_time >= 1) {
            _skill_1_stage = 2;
            _skill_1_stage_time = 0;
        }
    } else if (_skill_1_stage == 2) {
        // Overhead of the captain; without one (the squad is gone) it hovers where it is.
        GameObject* captain = SquadCaptain();
        const Vector3 below = captain ? captain->GetTransform()->Position()
                                      : Vector3(t->Position().x, ground_y_, t->Position().z);
        t->SetPosition(Vector3(below.x, kDiveHeight, below.z));
        if (_skill_1_stage_time >= 2) {
            _skill_1_stage = 3;
            _skill_1_stage_time = 0;
        } else if (_skill_1_stage_time >= 0.5f && !_is_show_target) {
            // The landing spot is fixed here, 0.5 s into a 2 s hover. With the 1 s fall that
            // leaves about 2.5 s to get clear, and the 3 s marker outlasts the landing.
            _is_show_target = true;
            _skill_1_start_point = t->Position();
            _skill_1_target_point = below;
            if (_skill_1_range_effect) {
                GameObject* mark = engine::Instantiate(_skill_1_range_effect, _skill_1_target_point,
                                                       engine::Quaternion());
                mark->GetTransform()->SetLocalScale(Vector3(20, 20, 20));
                engine::Destroy(mark, 3);
            }
        }
    } else if (_skill_1_stage == 3) {
        _skill_1_stage_time = std::min(_skill_1_stage_time, 1.0f);
        t->SetPosition(
            Vector3::Lerp(_skill_1_start_point, _skill_1_target_point, _skill_1_stage_time));
        if (engine::Animator* a = _enemy_animator.Get()) a->SetBool("skill1_end", true);
        if (_skill_1_stage_time >= 1) {
            _skill_1_stage = 4;
            Skill_1_BOOM();
        }
    }
}

// The clock starts in UsedSkill2: the effects appear at 2 s, the run lasts from 3 s to 4 s, and
// the clock then goes on until the cooldown ends at 30 s.
void Boss120::UpdateCharge(float dt) {
    const float c = _skill_2_time + dt;
    _skill_2_time = c;
    if (c >= kSkill2Cd) _used_skill_2 = false;
    if (c < 3 || !is_used_skill_2) return;
    float u = c - 3;
    if (u >= 1) {
        is_used_skill_2 = false;
        SetStarAI();
        if (_skill_2_effect_run) _skill_2_effect_run->SetActive(false);
        Trigger(_enemy_animator.Get(), "skill2_end");
        u = 1;
    }
    // The step starts from the current position, so u is a share of the distance left, not of the
    // whole run: with 30 units left, u = 0.1 moves 3, and u = 0.2 on the next frame moves 5.4 of
    // the remaining 27. At u = 1 the boss stands on the target point.
    GetTransform()->SetPosition(
        Vector3::Lerp(GetTransform()->Position(), _skill_2_target_point, u));
    _skill_2_effect_time += dt;
    // Strikes at most once a frame and a little over 0.05 s apart, so a soldier who stays in reach
    // can be hit several times in one run.
    if (_skill_2_effect_time > 0.05f) {
        _skill_2_effect_time = 0;
        AttackAll();
    }
    if (_skill_2_range_effect) _skill_2_range_effect->SetActive(false);
}

void Boss120::EndSkillsAtStageEnd() {
    if (is_used_skill_1) {
        CancelInvoke("Skill_1_Loop");
        CancelInvoke("Skill_1_setData");
        is_used_skill_1 = false;
        // Stage 4 matches no branch of UpdateDive, so nothing lifts the boss off the ground height
        // restored below.
        _skill_1_stage = 4;
        Vector3 p = GetTransform()->Position();
        GetTransform()->SetPosition(Vector3(p.x, ground_y_, p.z));
        GetGameObject()->SetTag("Enemy");
    }
    if (is_used_skill_2) {
        CancelInvoke("Skill2_Show_effect");
        is_used_skill_2 = false;
        if (_skill_2_effect_run) _skill_2_effect_run->SetActive(false);
        if (_skill_2_range_effect) _skill_2_range_effect->SetActive(false);
    }
}

engine::Routine Boss120::DetectionPlayer() {
    return StandardDetection(true);
}

// Compares squares to avoid a root: a soldier 20 away gives 400 against 900 and starts the dive,
// unless the cooldown is running. The result tells the caller whether a skill was started.
bool Boss120::StartSkillAt(float distSq) {
    if (distSq > kSkill1Range * kSkill1Range || _used_skill_1) return false;
    Skill_1_Start();
    return true;
}

void Boss120::Skill_1_Start() {
    _skill_1_stage_time = 0;
    _skill_1_time = 0;
    is_used_skill_1 = true;
    _used_skill_1 = true;
    _is_show_target = false;
    ground_y_ = GetTransform()->Position().y;
    SetStopAI();
    _skill_1_stage = 0;
    // Both ways out of the dive, the landing and the stage's end, put the Enemy tag back; a new
    // exit would have to do so too.
    GetGameObject()->SetTag("Untagged");
    if (engine::Animator* a = _enemy_animator.Get()) {
        a->SetTrigger("skill1_start");
        // The fall leaves this bool true, so it has to be cleared before the next dive.
        a->SetBool("skill1_end", false);
    }
    Invoke("Skill_1_Loop", 1);
}

void Boss120::Skill_1_Loop() {
    if (!is_used_skill_1) return;
    Trigger(_enemy_animator.Get(), "skill1_loop");
    Invoke("Skill_1_setData", 0.5f);
}

void Boss120::Skill_1_setData() {
    if (!is_used_skill_1) return;
    _skill_1_stage = 1;
    const Vector3 p = GetTransform()->Position();
    _skill_1_start_point = p;
    _skill_1_target_point = Vector3(p.x, kDiveHeight, p.z);
}

void Boss120::Skill_1_BOOM() {
    GetGameObject()->SetTag("Enemy");
    is_used_skill_1 = false;
    SetStarAI();
    const Vector3 at = GetTransform()->Position();
    if (_skill_1_boom_effect)
        engine::Destroy(engine::Instantiate(_skill_1_boom_effect, at, engine::Quaternion()), 3);
    // kSkill1Boom is a diameter: 10 gives a reach of 5, the same circle that Telegraph reports.
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, kSkill1Boom * 0.5f)) {
        GameObject* g = c->GetGameObject();
        if (!BattleSide::IsSoldierTag(g)) continue;
        if (auto* pc = g->GetComponent<PlayerControll>()) pc->PlayerHit(_attack);
    }
}

// Hits taken during a charge are dropped whole, so they neither cost health nor count towards the
// next charge.
void Boss120::EnemyHit(int64_t _number) {
    if (is_used_skill_2) return;
    BossBaseClass::EnemyHit(_number);
    _skill_2_hp_number += static_cast<float>(_number);
    // With a maximum of 1000, 200 damage is not enough and 201 is. The sum is cleared only in
    // UsedSkill2, so when the cooldown or an obstacle prevents the charge, a later hit tries
    // again.
    if (_skill_2_hp_number * 5 > static_cast<float>(enemy_max_hp) && !is_death &&
        !is_used_skill_2 && !_used_skill_2 && !is_used_skill_1 && !is_attack_player) {
        GameObject* target = _target_obj.Get();
        if (target)
            LaunchCharge(
                (target->GetTransform()->Position() - GetTransform()->Position()).Normalized());
    }
}

// The direction steers only the obstacle rays; UsedSkill2 aims the charge at the target itself.
void Boss120::LaunchCharge(Vector3 direction) {
    // Without a target (none has been chosen or it is gone) there is nothing to charge at.
    GameObject* target = _target_obj.Get();
    if (!target) return;
    const Vector3 to = target->GetTransform()->Position();
    if ((to - GetTransform()->Position()).SqrMagnitude() < 1) return;
    SetStopAI();
    is_used_skill_2 = true;
    FaceTarget(to);
    const Vector3 local = GetTransform()->LocalPosition();
    const Vector3 from(local.x, 2, local.z);
    engine::RaycastHit hit;
    // A hit on either mask calls the charge off. The stop and the flag set above must then both be
    // undone, or the boss would stand still and ignore hits.
    if (engine::Physics::Raycast(from, direction, kChargeLength, kLayer1Mask, hit) ||
        engine::Physics::Raycast(from, direction, kChargeLength, kBuildingMask, hit)) {
        SetStarAI();
        is_used_skill_2 = false;
        return;
    }
    UsedSkill2();
}

void Boss120::UsedSkill2() {
    _skill_2_time = 0;
    is_used_skill_2 = true;
    _used_skill_2 = true;
    _skill_2_hp_number = 0;
    const Vector3 me = GetTransform()->Position();
    GameObject* target = _target_obj.Get();
    const Vector3 dir =
        target ? (target->GetTransform()->Position() - me).Normalized() : GetTransform()->Forward();
    // The run covers 30 units whatever the distance, so a target 10 away is overrun by 20. The
    // point is fixed 3 s before the boss moves, which leaves the target time to step aside.
    _skill_2_target_point = me + dir * kChargeLength;
    _skill_2_effect_time = 0;
    Trigger(_enemy_animator.Get(), "skill2_start");
    Invoke("Skill2_Show_effect", 2);
}

void Boss120::Skill2_Show_effect() {
    if (is_death) return;
    if (_skill_2_effect_run) _skill_2_effect_run->SetActive(true);
    Skill2_show_range_effect();
}

void Boss120::Skill2_show_range_effect() {
    if (is_death) return;
    if (_skill_2_range_effect) _skill_2_range_effect->SetActive(true);
}

void Boss120::AttackAll() {
    const Vector3 at = GetTransform()->Position();
    if (_skill_2_effect_attack)
        engine::Destroy(engine::Instantiate(_skill_2_effect_attack, at, engine::Quaternion()), 3);
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, kTrampleReach)) {
        GameObject* g = c->GetGameObject();
        if (BattleSide::IsSoldierTag(g)) {
            if (auto* pc = g->GetComponent<PlayerControll>()) pc->PlayerHit(_attack);
        } else if (g->CompareTag("Enemy")) {
            if (auto* e = g->GetComponent<EnemyControll>()) e->EnemyHit(e->enemy_hp);
        }
    }
}

// Plays once per attack: the flag stays up until InitShowEffectAttack clears it as the next attack
// begins.
void Boss120::ShowEffectAttack1() {
    if (is_show_attack_1_effect) return;
    is_show_attack_1_effect = true;
    if (auto* p = _attack_1_effect.Get()) p->Play();
}

void Boss120::ShowEffectAttack2() {
    if (is_show_attack_2_effect) return;
    is_show_attack_2_effect = true;
    if (auto* p = _attack_2_effect.Get()) p->Play();
}

void Boss120::InitShowEffectAttack() {
    is_show_attack_1_effect = false;
    is_show_attack_2_effect = false;
}

bool Boss120::Telegraph(Vector3& centre, float& radius) const {
    if (is_used_skill_1 && _is_show_target) {
        centre = _skill_1_target_point;
        radius = kSkill1Boom * 0.5f;
        return true;
    }
    if (is_used_skill_2) {
        // The charge's line, covered by a circle over its middle.
        centre = Vector3::Lerp(GetTransform()->Position(), _skill_2_target_point, 0.5f);
        // Half the path plus the trample reach: 30 units ahead give 15 + 3 = 18, and the circle
        // shrinks as the boss nears its target point.
        radius = (Vector3::Distance(GetTransform()->Position(), _skill_2_target_point)) * 0.5f +
                 kTrampleReach;
        return true;
    }
    return false;
}
