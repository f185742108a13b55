/*
 * Moves a boss along a precomputed arc and deals blast damage where it comes down. PlayJump pauses
 * the boss's AI and navigation, computes the points and raises IsStartMove; Update then uses up
 * one point per frame until Land releases both and sets off the blast. SetWeaponData has to run
 * before the landing, because damage and radius are read there.
 */
#include "enemies/boss_jump.h"

#include "battle/player_controll.h"
#include "enemies/battle_side.h"
#include "enemies/boss_base_class.h"
#include "enemies/lobbed_path.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"

using engine::Vector3;

void BossJump::Start() {
    Game_Trans.clear();
    Cache();
}

void BossJump::Cache() {
    if (!boss_Ani) boss_Ani = GetComponent<engine::Animator>();
    if (!_mesh_agent) _mesh_agent = GetComponent<engine::NavMeshAgent>();
}

void BossJump::SetWeaponData(float _attack, float _range) {
    _weapon_attack = _attack;
    _weapon_boom = _range;
}

void BossJump::SetTargetAndMove(Vector3 targetPosition) {
    TargetPosition = targetPosition;
    RadianVector =
        LobbedPath::ControlPoints(GetTransform()->LocalPosition(), targetPosition, Game_Trans);
    Points = LobbedPath::ThirdOrder(Game_Trans, kPathPoints);
}

void BossJump::PlayJump(Vector3 TargetPos) {
    Cache();
    Vector3 me = GetTransform()->Position();
    // The target is taken at the boss's own height so the turn stays level; one within 0.0001
    // units gives no direction and is skipped.
    Vector3 look(TargetPos.x, me.y, TargetPos.z);
    if ((look - me).SqrMagnitude() > 1e-8f) GetTransform()->LookAt(look);
    // Null on a BossControll, which does not derive from BossBaseClass; the leap then pauses no AI
    // from here.
    BossBaseClass* boss = GetComponent<BossBaseClass>();
    if (boss) boss->SetStopAI();
    if (auto* a = boss_Ani.Get()) a->SetTrigger("Skill_Start");
    Game_Trans.clear();
    SetTargetAndMove(TargetPos);
    IsStartMove = true;
    if (auto* agent = _mesh_agent.Get(); agent && agent->IsActiveAndEnabled())
        agent->SetIsStopped(true);
    if (_jump_obj) {
        engine::GameObject* fx = engine::Instantiate(_jump_obj, TargetPos, engine::Quaternion());
        fx->GetTransform()->SetLocalScale(Vector3(20, 20, 20));
        engine::Destroy(fx, 2);
    }
}

void BossJump::Update() {
    if (!IsStartMove) return;
    float dt = engine::Time::DeltaTime();
    // One path point per frame: a frozen game clock holds the jump.
    if (dt <= 0) return;
    // Timer is not zeroed between steps, so Time1 delays the first step and does not space the
    // later ones.
    Timer += dt;
    if (Timer <= Time1) return;
    ++i;
    // With 40 points, i walks points 1 to 38 and the step that makes it 39 lands; an empty list
    // lands at the first step.
    if (i < static_cast<int>(Points.size()) - 1)
        GetTransform()->SetLocalPosition(Points[static_cast<size_t>(i)]);
    else
        Land();
}

void BossJump::Land() {
    IsStartMove = false;
    if (auto* a = boss_Ani.Get()) a->SetTrigger("Skill_End");
    Game_Trans.clear();
    Points.clear();
    // Index and timer are reset here and not in PlayJump, so the next leap relies on this landing.
    i = 0;
    Timer = 0;
    if (_down_obj) {
        engine::GameObject* fx =
            engine::Instantiate(_down_obj, GetTransform()->Position(), engine::Quaternion());
        engine::Destroy(fx, 2);
    }
    BossBaseClass* boss = GetComponent<BossBaseClass>();
    // A boss that died in the air keeps its navigation stopped.
    if (auto* agent = _mesh_agent.Get();
        agent && agent->IsActiveAndEnabled() && agent->IsStopped() && !(boss && boss->is_death))
        agent->SetIsStopped(false);
    GrenadierBoom();
    if (boss) boss->SetStarAI();
}

void BossJump::GrenadierBoom() {
    for (engine::Collider* c :
         engine::Physics::OverlapSphere(GetTransform()->Position(), _weapon_boom)) {
        engine::GameObject* g = c->GetGameObject();
        if (!BattleSide::IsSoldierTag(g)) continue;
        // Damage is truncated to whole points: 2.9 hits for 2.
        if (auto* pc = g->GetComponent<PlayerControll>())
            pc->PlayerHit(static_cast<int>(_weapon_attack));
    }
}
