/*
 * Turns a monster record into a fighting boss and carries it from first target to removal. The
 * detection coroutine picks a soldier and chooses between moving and striking, while the per-frame
 * update steers the agent and ends the hit flash. A strike is only scheduled, so its damage comes
 * later and looks for its victim again. Damage taken enters through EnemyHit and leads to
 * EnemyDeath at zero health. Two pieces of shared state tie this together: is_death, which
 * LeaveBattle sets and most steps check, and the PropSlow entry in all_buff, which marks a slow as
 * active.
 */
#include "enemies/boss_base_class.h"

#include <algorithm>

#include "battle/player_controll.h"
#include "battle/stage_data_manage.h"
#include "data/read_monster_data.h"
#include "enemies/battle_side.h"
#include "enemies/boss_blood.h"
#include "enemies/boss_jump.h"
#include "enemies/boss_parts.h"
#include "enemies/economy_calls.h"
#include "enemies/enemy_controll.h"
#include "enemies/enemy_direct_tip.h"
#include "enemies/enemy_manager.h"
#include "enemies/enemy_spwan_manager.h"
#include "enemies/level_scale.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"

using engine::GameObject;
using engine::Vector3;

float BossBaseClass::AttackFactor(int level) {
    return LevelScale::BossAttack(level);
}
float BossBaseClass::HpFactor(int level) {
    return LevelScale::BossHp(level);
}

// Own components are tried before children for the animator, and a material already assigned is
// kept. The captain serves as the first target, so the chase has somewhere to go before the
// detection loop has found a soldier.
void BossBaseClass::BossInit() {
    _boss_state = BossBaseState::NONE;
    _mesh_agent = GetComponent<engine::NavMeshAgent>();
    _cap_col = GetComponent<engine::CapsuleCollider>();
    _enemy_animator = GetComponent<engine::Animator>();
    if (!_enemy_animator) _enemy_animator = GetComponentInChildren<engine::Animator>();
    if (!_boss_mater)
        if (auto* r = GetComponentInChildren<engine::Renderer>()) _boss_mater = r->GetMaterial();
    _target_obj = BattleSide::Captain();
}

// Registers for the slow and restore events once, however often it is called. SetBossData writes
// full speeds, so it belongs before this call: run afterwards, it would undo the slow while the
// PropSlow entry still marked it as active.
void BossBaseClass::InitSlow() {
    EnemyManager* mgr = EnemyManager::_Instance.Get();
    if (!mgr) return;
    if (!subscribed_) {
        subscribed_ = true;
        mgr->EnemySlow.Subscribe([this](float p) { SlowDown(p); }, this);
        mgr->EnemyRestore.Subscribe([this] { RestoreSpeed(); }, this);
    }
    // A boss that arrives during a slow has missed the event, so it applies the slow itself: 0.8
    // leaves a fifth of the speed, 2.5 becoming 0.5.
    if (mgr->IsPropSlow) SlowDown(0.8f);
}

// Fills the stats from the record and scales attack and health by level. The orgin speeds keep the
// unslowed values that UpdateSlow and RestoreSpeed go back to, so both pairs must be written
// together.
void BossBaseClass::SetBossData(int _id, int _boss_level) {
    _enemy_id = _id;
    DataStruct::MonsterStruct m = ReadMonsterData::_instance->GetStaticDataByID(_id);
    enemy_hp = m.HP;
    _min_speed = orginmin_speed = m.Speed;
    _max_speed = orginMax_speed = m.Run_Speed;
    _attack_range = m.Range;
    _track_range = m.Run_Range;
    _attack_rate = m.Attack_Rate;
    _attack = static_cast<int>(m.Attack);
    // The attack is cut to a whole number before and after scaling: a record value of 10.9 with a
    // factor of 1.5 becomes 10, then 15.
    _attack = static_cast<int>(AttackFactor(_boss_level) * static_cast<float>(_attack));
    enemy_hp = enemy_max_hp =
        static_cast<int64_t>(HpFactor(_boss_level) * static_cast<float>(m.HP));
    if (auto* bar = GetComponent<BossBlood>()) bar->InitBlood(static_cast<float>(enemy_max_hp));
    _boss_type = static_cast<BossBaseType>(m.Key);
}

// Relies on _enemy_id from an earlier SetBossData. It starts again from the record, so the
// challenge scales replace the level factors and do not multiply them: record health 1000 with
// scale 1.5 gives 1500 at every level.
void BossBaseClass::SetBossDataByChallenge(float _hp_scale, float _attack_scale) {
    DataStruct::MonsterStruct m = ReadMonsterData::_instance->GetStaticDataByID(_enemy_id);
    _min_speed = orginmin_speed = m.Speed;
    _max_speed = orginMax_speed = m.Run_Speed;
    _attack_range = m.Range;
    _track_range = m.Run_Range;
    _attack_rate = m.Attack_Rate;
    _attack = static_cast<int>(static_cast<float>(static_cast<int>(m.Attack)) * _attack_scale);
    enemy_hp = enemy_max_hp = static_cast<int64_t>(static_cast<float>(m.HP) * _hp_scale);
    if (auto* bar = GetComponent<BossBlood>()) bar->InitBlood(static_cast<float>(enemy_max_hp));
    _boss_type = static_cast<BossBaseType>(m.Key);
}

bool BossBaseClass::StageOver() const {
    return BattleSide::StageOver();
}

// Once the stage is over the agent is halted on each frame and the chase is skipped, since
// ChaseTarget would send it off again.
void BossBaseClass::UpdateBossBase() {
    if (is_death) return;
    if (StageOver()) {
        SetStopAI();
        return;
    }
    ChaseTarget();
    UpdateHitFlash();
}

void BossBaseClass::ChaseTarget() {
    BossParts::Chase(_target_obj, _mesh_agent.Get());
}

void BossBaseClass::UpdateHitFlash() {
    BossParts::UpdateHitFlash(is_hit, _hit_time, _boss_mater);
}

// Takes damage until the stage is over. Health may drop below zero here; the bar clamps it. A hit
// during a running flash does not restart it, so rapid fire cannot keep the boss lit. With 10
// health left, a hit of 10 already kills.
void BossBaseClass::EnemyHit(int64_t _number) {
    if (StageOver()) return;
    enemy_hp -= _number;
    if (auto* bar = GetComponent<BossBlood>()) bar->UpdateBlood(static_cast<float>(enemy_hp));
    if (enemy_hp > 0) {
        if (!is_hit) {
            _hit_time = 0;
            is_hit = true;
            if (_boss_mater) _boss_mater->SetFloat("_Shine", 1);
        }
    } else {
        EnemyDeath();
        // UpdateBossBase returns early for a dead boss and would never end the flash, so the shine
        // is cleared here.
        if (_boss_mater) _boss_mater->SetFloat("_Shine", 0);
    }
}

void BossBaseClass::SetBossStateTriggeringSkill(BossBaseState _state) {
    if (_boss_state == BossBaseState::DEATH) return;
    // The qualified call bypasses overrides, so an override of SetBossState can use this helper
    // without calling itself forever.
    BossBaseClass::SetBossState(_state);
    if (_state == BossBaseState::SKILL)
        if (engine::Animator* a = _enemy_animator.Get()) a->SetTrigger("Skill");
}

// DEATH is final: a detection pass or a delayed call that arrives later cannot bring back another
// state or animation.
void BossBaseClass::SetBossState(BossBaseState _state) {
    if (_boss_state == BossBaseState::DEATH) return;
    _boss_state = _state;
    BossParts::ShowState(_enemy_animator.Get(), static_cast<int>(_state), false);
}

// The open-ended slow, which lasts until RestoreSpeed. The PropSlow entry blocks a second one, so
// the factor is applied once. Percentages above 1 are held at a factor of 0, because a negative
// speed would make no sense. The agent gets the new speed only when StandardMoveOrAttack or
// StandardPatrol next sets it.
void BossBaseClass::SlowDown(float SlowPercent) {
    if (is_death || all_buff.count(BossBuffObjectType::PropSlow)) return;
    float f = std::max(1 - SlowPercent, 0.0f);
    _min_speed *= f;
    _max_speed *= f;
    all_buff[BossBuffObjectType::PropSlow] = EnemyManager::MakeSlowEffect(GetTransform(), true);
}

void BossBaseClass::SlowDown(float SlowPercent, float ContinueTime) {
    float f = std::max(1 - SlowPercent, 0.0f);
    _min_speed *= f;
    _max_speed *= f;
    if (auto it = all_buff.find(BossBuffObjectType::PropSlow); it != all_buff.end())
        engine::Destroy(it->second);
    all_buff[BossBuffObjectType::PropSlow] = EnemyManager::MakeSlowEffect(GetTransform());
    IsPropSlowdown = true;
    SlowContinueTime = ContinueTime;
}

void BossBaseClass::UpdateSlow() {
    if (!IsPropSlowdown) return;
    SlowUsedTime += engine::Time::DeltaTime();
    if (SlowUsedTime < SlowContinueTime) return;
    SlowUsedTime = 0;
    // Speeds come back from the stored originals and not by dividing the factor out, which would
    // fail after a full slow to 0 and would need every compounded factor.
    _min_speed = orginmin_speed;
    _max_speed = orginMax_speed;
    if (auto it = all_buff.find(BossBuffObjectType::PropSlow); it != all_buff.end()) {
        engine::Destroy(it->second);
        all_buff.erase(it);
    }
    IsPropSlowdown = false;
}

// Ends a slow when the restore event comes. Without a PropSlow entry there is nothing to undo and
// the speeds stay as they are.
void BossBaseClass::RestoreSpeed() {
    if (is_death) return;
    auto it = all_buff.find(BossBuffObjectType::PropSlow);
    if (it == all_buff.end()) return;
    engine::Destroy(it->second);
    all_buff.erase(it);
    _min_speed = orginmin_speed;
    _max_speed = orginMax_speed;
}

// Runs once, because LeaveBattle sets is_death and later calls return at the top. That keeps coins
// and the kill count from being given twice. A surplus boss drops coins but is not counted as a
// kill.
void BossBaseClass::EnemyDeath() {
    if (is_death) return;
    StartCoroutine("CoinCreat", CoinCreat());
    if (auto it = all_buff.find(BossBuffObjectType::PropSlow); it != all_buff.end()) {
        engine::Destroy(it->second);
        all_buff.erase(it);
    }
    LeaveBattle();
    StageDataManage* stage = StageDataManage::_instance.Get();
    if (!is_surplus && stage) stage->Kill_BOSS(_enemy_id);
    EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get();
    // Only the boss the stage brought clears it; bosses that other bosses or the debug key
    // made leave the succession alone.
    if (spawner && BattleSide::StageType() == 2 && spawner->IsStageBoss(GetGameObject()))
        spawner->ClearBossID();
    if (spawner) spawner->InitOneEnemy(GetGameObject());
}

void BossBaseClass::LeaveBattle() {
    SetBossState(BossBaseState::DEATH);
    // The method is found by name, so renaming it means changing this string and the
    // ENGINE_METHODS entry too.
    Invoke("DestroyEnemy", 3);
    GetTransform()->SetParent(nullptr);
    if (auto* agent = _mesh_agent.Get()) agent->SetEnabled(false);
    if (auto* col = _cap_col.Get()) col->SetEnabled(false);
    is_death = true;
    if (auto* tip = GetComponent<EnemyDirectTip>()) tip->DestroyDirect();
}

engine::Routine BossBaseClass::CoinCreat() {
    return BossParts::DropCoins(_enemy_id, engine::Ref<engine::Transform>(GetTransform()), nullptr);
}

void BossBaseClass::DestroyEnemy() {
    // This delay adds to the 3 s of the Invoke in LeaveBattle: 3 + 3 gives the 6 s until removal.
    engine::Destroy(GetGameObject(), 3);
}

// Halts the agent in three ways: no speed, a destination where it already stands, and the stop
// flag. The agent is touched only while active and enabled, as LeaveBattle switches it off.
void BossBaseClass::SetStopAI() {
    if (is_death) return;
    engine::NavMeshAgent* agent = _mesh_agent.Get();
    if (!agent || !agent->IsActiveAndEnabled()) return;
    agent->SetSpeed(0);
    agent->SetDestination(GetTransform()->Position());
    agent->SetIsStopped(true);
}

// Clears only the stop flag. The speed that SetStopAI set to 0 returns with the next move or
// patrol decision.
void BossBaseClass::SetStarAI() {
    if (is_death) return;
    // A jump moves the body by hand until it lands; the end of an attack must not resume it.
    if (auto* jump = GetComponent<BossJump>(); jump && jump->IsStartMove) return;
    engine::NavMeshAgent* agent = _mesh_agent.Get();
    if (agent && agent->IsActiveAndEnabled()) agent->SetIsStopped(false);
}

// Must be matched by EndAttackPlayer. While is_attack_player is set no new strike begins, and a
// detection loop that uses the attack wait makes no decisions at all.
void BossBaseClass::StartAttackPlayer() {
    is_attack_player = true;
    SetStopAI();
}

void BossBaseClass::EndAttackPlayer() {
    is_attack_player = false;
    SetStarAI();
}

void BossBaseClass::FaceTarget(Vector3 point) {
    Vector3 me = GetTransform()->Position();
    // Levelling the point with the boss makes it turn without tilting. The squared limit of 1e-8
    // is a distance of 0.0001, below which there is no usable direction to look in.
    point.y = me.y;
    if ((point - me).SqrMagnitude() > 1e-8f) GetTransform()->LookAt(point);
}

engine::GameObject* BossBaseClass::FindNearestSoldier(float limitSq, float* distSq) {
    return BossParts::NearestLiveSoldier(GetTransform()->Position(), _track_range, limitSq, Targets,
                                         distSq);
}

void BossBaseClass::ConeHit(float range, float angle, int damage) {
    Vector3 me = GetTransform()->Position();
    Vector3 forward = GetTransform()->Forward();
    // Targets is the same list that FindNearestSoldier fills; after this call it holds every
    // collider in the sphere, soldiers or not.
    Targets.clear();
    for (engine::Collider* c : engine::Physics::OverlapSphere(me, range)) {
        Targets.emplace_back(c);
        GameObject* g = c->GetGameObject();
        if (!BattleSide::IsSoldierTag(g)) continue;
        // An angle of 90 reaches 45 degrees to each side, and a soldier at exactly 45 is spared.
        if (Vector3::Angle(forward, g->GetTransform()->Position() - me) >= angle * 0.5f) continue;
        if (auto* pc = g->GetComponent<PlayerControll>()) pc->PlayerHit(damage);
    }
}

// Needs a non-null target. Distances are compared squared to avoid a root: with a range of 2 the
// boss strikes up to 4 and moves beyond it. In range during a running attack, only the stored
// target changes.
void BossBaseClass::StandardMoveOrAttack(engine::GameObject* target, float distSq, float hitDelay,
                                         bool* attackEffectShown) {
    if (distSq > _attack_range * _attack_range) {
        SetBossState(BossBaseState::MOVE);
        if (auto* agent = _mesh_agent.Get()) agent->SetSpeed(_max_speed);
    } else if (!is_attack_player) {
        FaceTarget(target->GetTransform()->Position());
        if (attackEffectShown) *attackEffectShown = false;
        SetBossState(BossBaseState::ATTACK);
        Invoke("HitPlayer", hitDelay);
    }
    _target_obj = target;
}

// Staying with a living target keeps a skill from switching soldiers midway. When the search finds
// nobody, _target_obj is left as it was.
engine::GameObject* BossBaseClass::KeptTarget() {
    GameObject* t = _target_obj.Get();
    if (t && BattleSide::LiveSoldier(t)) return t;
    t = FindNearestSoldier(_track_range * _track_range);
    if (t) _target_obj = t;
    return t;
}

void BossBaseClass::StandardPatrol() {
    SetBossState(BossBaseState::MOVE);
    if (auto* agent = _mesh_agent.Get()) agent->SetSpeed(_min_speed);
}

// The soldier chosen at the decision may have moved or died during the delay, so the nearest one
// is searched again. The boss may have died as well, with this call still pending.
void BossBaseClass::StandardHitPlayer() {
    if (is_death) return;
    GameObject* target = FindNearestSoldier(_attack_range * _attack_range);
    if (!target) return;
    if (auto* pc = target->GetComponent<PlayerControll>()) pc->PlayerHit(_attack);
}

void BossBaseClass::HitPlayer() {
    StandardHitPlayer();
}

// Runs until death or the end of the stage and does not restart itself. The attackEffectShown
// pointer is used across waits, so what it points to must outlive the routine.
engine::Routine BossBaseClass::StandardDetection(bool attackWait, float hitDelay,
                                                 bool* attackEffectShown) {
    while (!is_death && !StageOver()) {
        if (attackWait && HoldsDecision()) {
            // Polling every 0.1 s lets the next decision follow soon after the attack ends,
            // without waiting a full _attack_rate.
            co_await engine::WaitForSeconds{0.1f};
            continue;
        }
        float d2 = 0;
        GameObject* target = FindNearestSoldier(_track_range * _track_range, &d2);
        // This path does not wait by itself. A StartSkillAt that returns true must leave
        // HoldsDecision true, with attackWait on, or otherwise refuse the next offer; if not, the
        // loop would spin without yielding.
        if (target && StartSkillAt(d2)) continue;
        if (target)
            StandardMoveOrAttack(target, d2, hitDelay, attackEffectShown);
        else
            StandardPatrol();
        co_await engine::WaitForSeconds{_attack_rate};
    }
}
