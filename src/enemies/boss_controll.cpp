/*
 * Runs a boss whose record key selects its skill. SetData loads the stats, and the DetectionPlayer
 * coroutine then decides at intervals whether to use the skill, move or strike. Update steers the
 * chase, ends the flash and keeps the skill clock; for the two throwing kinds it also releases the
 * shot during the skill animation. _is_used marks the skill as spent until the cooldown ends, and
 * _is_used_skill marks the animation's halfway point as handled. EnemyHit counts health down and
 * hands over to EnemyDeath.
 */
#include "enemies/boss_controll.h"

#include <climits>
#include <cmath>

#include "battle/player_controll.h"
#include "battle/stage_data_manage.h"
#include "data/read_monster_data.h"
#include "enemies/battle_side.h"
#include "enemies/boss_blood.h"
#include "enemies/boss_boom_weapon.h"
#include "enemies/boss_jump.h"
#include "enemies/boss_parts.h"
#include "enemies/boss_venom_weapon.h"
#include "enemies/economy_calls.h"
#include "enemies/enemy_controll.h"
#include "enemies/enemy_direct_tip.h"
#include "enemies/enemy_spwan_manager.h"
#include "engine/anim/animator.h"
#include "engine/math/random.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"

using engine::GameObject;
using engine::Vector3;

namespace {
// A copy of `shot` from `from`, given the damage and blast and sent at `aim`.
template <class Weapon>
void Lob(const engine::PrefabRef& shot, Vector3 from, Vector3 aim, float attack, float boom) {
    if (!shot) return;
    GameObject* g = engine::Instantiate(shot, from, engine::Quaternion());
    if (auto* w = g->GetComponent<Weapon>()) {
        // The weapon gets its damage and radius before it is launched, as its launch step may
        // already use them.
        w->_weapon_attack = attack;
        w->_weapon_boom = boom;
        w->SetTargetAndMove(aim);
    }
}
}  // namespace

// Growth is 12.5 percent per level, compounded: level 0 gives 1, level 2 gives 1.265625 and level
// 10 about 3.25.
float BossControll::LevelFactor(int level) {
    return std::pow(1.125f, static_cast<float>(level));
}

// Drops the fraction, so 1.125 times 10 gives 11. The upper test is written as a negation so that
// a value that is not a number also ends at INT_MAX; converting it to int would be undefined.
int BossControll::ScaledStat(float factor, float value) {
    const float v = factor * value;
    // At high levels the product passes the 32-bit range; it stays at the largest value rather
    // than wrapping to a negative or small one.
    if (!(v < 2147483648.0f)) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

void BossControll::Start() {
    _mesh_agent = GetComponent<engine::NavMeshAgent>();
    _cap_col = GetComponent<engine::CapsuleCollider>();
    _enemy_animator = GetComponent<engine::Animator>();
    if (!_enemy_animator) _enemy_animator = GetComponentInChildren<engine::Animator>();
    if (!_boss_mater)
        if (auto* r = GetComponentInChildren<engine::Renderer>()) _boss_mater = r->GetMaterial();
    // The captain is the target until a detection pass finds a soldier.
    _target_obj = BattleSide::Captain();
    StartCoroutine("DetectionPlayer", DetectionPlayer());
}

// Must set the id, speeds and key before the switch, because the first kind starts its skill from
// there and UsedSkill reads all of them.
void BossControll::SetData(int _id, int _stage_level) {
    _enemy_id = _id;
    DataStruct::MonsterStruct m = ReadMonsterData::_instance->GetStaticDataByID(_id);
    _min_speed = m.Speed;
    _max_speed = m.Run_Speed;
    _attack_range = m.Range;
    _track_range = m.Run_Range;
    _attack_rate = m.Attack_Rate;
    _attack = static_cast<int>(m.Attack);
    // Taken before the scaling, so skill damage stays at the record's attack on every level: an
    // attack of 40 at level 2 gives a skill of 40 and a melee blow of 50.
    _skill_attack = static_cast<float>(_attack);
    const float f = LevelFactor(_stage_level);
    _attack = ScaledStat(f, static_cast<float>(_attack));
    enemy_hp = enemy_max_hp = ScaledStat(f, static_cast<float>(m.HP));
    if (auto* bar = GetComponent<BossBlood>()) bar->InitBlood(static_cast<float>(enemy_max_hp));
    _enemy_key = static_cast<BossType>(m.Key);
    switch (_enemy_key) {
        case BossType::BOSS_6:
            // A cycle of 10 s with the boost ending at 5 s: half fast, half normal. This kind
            // needs no target, so its skill starts at once and has no trigger range.
            _skill_cd = 10;
            _skill_time = 5;
            UsedSkill();
            break;
        case BossType::BOSS_7:
            _skill_used_range = 15;
            _skill_cd = 5;
            break;
        case BossType::BOSS_8:
        case BossType::BOSS_9:
            _skill_used_range = 30;
            _skill_cd = 5;
            break;
        case BossType::BOSS_10:
            _skill_used_range = 30;
            _skill_cd = 15;
            break;
    }
}

// Every branch sets _is_used, directly or in its helper. Without it the cooldown in Update would
// not run, and detection would start the skill again on its next pass.
void BossControll::UsedSkill() {
    switch (_enemy_key) {
        case BossType::BOSS_6:
            UpEnemySpeed();
            break;
        case BossType::BOSS_7:
            JumpEnemy();
            break;
        case BossType::BOSS_8:
        case BossType::BOSS_9:
            _is_used = true;
            // Only the animation begins here. Update throws the shot once the animation is halfway
            // through.
            SetBossState(BossState::SKILL);
            break;
        case BossType::BOSS_10:
            _is_used = true;
            StartCoroutine("SummonZombies", SummonZombies());
            if (_skill_effect) _skill_effect->SetActive(true);
            break;
    }
}

// Paired with RecoverEnemySpeed, which makes the same call with 1 in place of 2. Both must pass
// the same id, speeds and effect.
void BossControll::UpEnemySpeed() {
    _is_used = true;
    BossParts::BurstSpeeds(_enemy_id, 2, _min_speed, _max_speed, _skill_effect.Get());
}

void BossControll::RecoverEnemySpeed() {
    BossParts::BurstSpeeds(_enemy_id, 1, _min_speed, _max_speed, _skill_effect.Get());
}

void BossControll::JumpEnemy() {
    // Set before the checks, so an attempt without a jump component or a target still costs the
    // cooldown and is not repeated on each pass.
    _is_used = true;
    auto* jump = GetComponent<BossJump>();
    GameObject* target = _target_obj.Get();
    if (!jump || !target) return;
    // The damage and radius must be in place before the jump starts.
    jump->SetWeaponData(_skill_attack, _skill_attack_range);
    jump->PlayJump(target->GetTransform()->Position());
}

// Falls back to the boss's own position when no launch point is assigned.
Vector3 BossControll::LaunchPoint() const {
    return _skill_point ? _skill_point->GetTransform()->Position() : GetTransform()->Position();
}

void BossControll::ShowMark(Vector3 point) const {
    if (!_skill_point_effect) return;
    GameObject* mark = engine::Instantiate(_skill_point_effect, point, engine::Quaternion());
    // The mark is scaled by the blast radius, so changing _skill_attack_range changes the mark
    // along with the damage area.
    mark->GetTransform()->SetLocalScale(
        Vector3(_skill_attack_range, _skill_attack_range, _skill_attack_range));
    engine::Destroy(mark, 2);
}

void BossControll::ThrowingBombs() {
    GameObject* target = _target_obj.Get();
    // The aim is read once, so the bomb and its mark share one spot even if the target walks on.
    // With the target gone, the boss throws at its own position.
    const Vector3 aim = target ? target->GetTransform()->Position() : GetTransform()->Position();
    Lob<BossBoomWeapon>(_skill_obj, LaunchPoint(), aim, _skill_attack, _skill_attack_range);
    ShowMark(aim);
}

// Same steps as ThrowingBombs, but _skill_obj must carry a BossVenomWeapon for the shot to be
// launched.
void BossControll::ThrowingVenomBombs() {
    GameObject* target = _target_obj.Get();
    const Vector3 aim = target ? target->GetTransform()->Position() : GetTransform()->Position();
    Lob<BossVenomWeapon>(_skill_obj, LaunchPoint(), aim, _skill_attack, _skill_attack_range);
    ShowMark(aim);
}

// Makes 30 attempts 0.1 s apart, about 3 s in all. The spawner is looked up on each attempt
// because it may go away during a wait; an attempt without a spawner or positions is skipped but
// still takes its 0.1 s.
engine::Routine BossControll::SummonZombies() {
    for (int step = 0; step < 30; ++step) {
        EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get();
        if (spawner && !spawner->SpwanPosList.empty()) {
            const auto& list = spawner->SpwanPosList;
            Vector3 at =
                list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
            if (GameObject* e = spawner->SummonZombies(at); e && _skill_effect_mark) {
                // The mark is made a child of the summoned enemy, so it moves with it.
                GameObject* mark =
                    engine::Instantiate(_skill_effect_mark, e->GetTransform()->Position(),
                                        engine::Quaternion(), e->GetTransform());
                mark->GetTransform()->SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
            }
        }
        co_await engine::WaitForSeconds{0.1f};
    }
    // Switches off the effect that UsedSkill turned on when it started this routine.
    if (_skill_effect) _skill_effect->SetActive(false);
}

void BossControll::Update() {
    if (is_death) return;
    // The chase does not stop at the end of the stage.
    BossParts::Chase(_target_obj, _mesh_agent.Get());
    BossParts::UpdateHitFlash(is_hit, _hit_time, _boss_mater);
    // Everything below concerns a skill in use; the clock stands still while the skill is ready.
    if (!_is_used) return;
    _used_time += engine::Time::DeltaTime();
    // True on each frame from 5 s on, so the normal speeds are set repeatedly until the cooldown
    // ends.
    if (_used_time >= _skill_time && HasKind(BossType::BOSS_6)) RecoverEnemySpeed();
    if (_used_time >= _skill_cd) {
        _is_used_skill = false;
        _is_used = false;
        _used_time = 0;
        // Detection never starts this kind's skill, so it renews itself here as soon as the clock
        // is back at 0.
        if (HasKind(BossType::BOSS_6)) UsedSkill();
    }
    if (_is_used_skill) return;
    engine::Animator* a = _enemy_animator.Get();
    if (!a) return;
    StateInfo = a->GetCurrentAnimatorStateInfo(0);
    // A normalized time of 0.5 is half of the animation, the moment of the throw. Until then the
    // check repeats on each frame.
    if (!StateInfo.IsName("Skill") || StateInfo.normalizedTime < 0.5f) return;
    // Set before the throw so that the remaining frames of the animation do not throw again; the
    // end of the cooldown clears it.
    _is_used_skill = true;
    if (HasKind(BossType::BOSS_9))
        ThrowingVenomBombs();
    else if (HasKind(BossType::BOSS_8))
        ThrowingBombs();
}

GameObject* BossControll::FindNearestSoldier(float limitSq, float* distSq) {
    return BossParts::NearestLiveSoldier(GetTransform()->Position(), _track_range, limitSq, Targets,
                                         distSq);
}

// Loops until death and, unlike the base's loop, does not look at the end of the stage. Each pass
// ends with a wait of _attack_rate, so that value sets the pace of both strikes and skill checks.
engine::Routine BossControll::DetectionPlayer() {
    while (true) {
        if (is_death) co_return;
        // A jump in progress delays this pass by one extra interval.
        if (auto* jump = GetComponent<BossJump>();
            HasKind(BossType::BOSS_7) && jump && jump->IsStartMove)
            co_await engine::WaitForSeconds{_attack_rate};
        float d2 = 0;
        GameObject* target = FindNearestSoldier(_track_range * _track_range, &d2);
        if (target) {
            const bool skilled = HasKind(BossType::BOSS_7) || HasKind(BossType::BOSS_8) ||
                                 HasKind(BossType::BOSS_9) || HasKind(BossType::BOSS_10);
            // Ranges are compared squared: 15 becomes 225. Using the skill does not end the pass;
            // the choice between striking and moving still follows.
            if (skilled && d2 <= _skill_used_range * _skill_used_range && !_is_used) UsedSkill();
            if (d2 <= _attack_range * _attack_range) {
                SetBossState(BossState::ATTACK);
                Invoke("HitPlayer", 0.2f);
            } else {
                SetBossState(BossState::MOVE);
                if (auto* agent = _mesh_agent.Get()) agent->SetSpeed(_max_speed);
            }
            // Stored after UsedSkill has run, so a jump begun in this pass aims at the target
            // stored before it.
            _target_obj = target;
        } else {
            SetBossState(BossState::MOVE);
            if (auto* agent = _mesh_agent.Get()) agent->SetSpeed(_min_speed);
        }
        co_await engine::WaitForSeconds{_attack_rate};
    }
}

// Called by name 0.2 s after the decision, when the boss may be dead and the soldier out of reach,
// so both are checked afresh. The damage goes to whoever is nearest now.
void BossControll::HitPlayer() {
    if (is_death) return;
    float d2 = 0;
    GameObject* target = FindNearestSoldier(_attack_range * _attack_range, &d2);
    if (!target) return;
    if (auto* pc = target->GetComponent<PlayerControll>()) pc->PlayerHit(_attack);
}

// Nothing replaces DEATH once it is set, so the detection coroutine cannot restart a living
// animation.
void BossControll::SetBossState(BossState _state) {
    if (_boss_state == BossState::DEATH) return;
    _boss_state = _state;
    BossParts::ShowState(_enemy_animator.Get(), static_cast<int>(_state), true);
}

// Each hit takes exactly 1, whatever number is passed, so health is a count of hits: 50 health
// means 50 hits. The bar is lowered by the same 1 to stay in step.
void BossControll::EnemyHit(int /*_number*/) {
    enemy_hp -= 1;
    if (auto* bar = GetComponent<BossBlood>()) bar->ReduceBlood(1);
    if (enemy_hp <= 0) {
        EnemyDeath();
        // Update does nothing for a dead boss, so a flash still running has to be switched off
        // here.
        if (_boss_mater) _boss_mater->SetFloat("_Shine", 0);
    } else if (!is_hit) {
        _hit_time = 0;
        is_hit = true;
        if (_boss_mater) _boss_mater->SetFloat("_Shine", 1);
    }
}

// The is_death check makes coins, kill count and spawner notice happen once, even if more hits
// arrive before the object is removed. The body, agent and collider are switched off while the
// object remains for its death animation.
void BossControll::EnemyDeath() {
    if (is_death) return;
    StartCoroutine("CoinCreat", CoinCreat());
    if (_skill_effect) _skill_effect->SetActive(false);
    SetBossState(BossState::DEATH);
    EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get();
    // The spawner's list is checked before the object leaves the enemy container.
    const bool stageBoss = spawner && spawner->IsStageBoss(GetGameObject());
    if (spawner) spawner->InitOneEnemy(GetGameObject());
    Invoke("DestroyEnemy", 3);
    GetTransform()->SetParent(nullptr);
    if (auto* agent = _mesh_agent.Get()) agent->SetEnabled(false);
    if (auto* col = _cap_col.Get()) col->SetEnabled(false);
    is_death = true;
    if (auto* tip = GetComponent<EnemyDirectTip>()) tip->DestroyDirect();
    if (StageDataManage* stage = StageDataManage::_instance.Get()) stage->Kill_BOSS(_enemy_id);
    // Only the boss the stage brought clears it on the boss stage.
    if (spawner && BattleSide::StageType() == 2 && stageBoss) spawner->ClearBossID();
}

engine::Routine BossControll::CoinCreat() {
    return BossParts::DropCoins(_enemy_id, engine::Ref<engine::Transform>(GetTransform()),
                                &BossControll::RandomGoldPos);
}

// Picks the two offsets first and then their signs. From (0, 0, 0) with dx 4 and dz 7, quadrant 2
// gives (-4, 0, 7). The height is kept.
Vector3 BossControll::RandomGoldPos(Vector3 pos) {
    // Offsets from 0 up to but not including 10; the engine's decimal draw includes its top.
    const float top = std::nextafter(10.0f, 0.0f);
    const float dx = engine::Random::Range(0.0f, top);
    const float dz = engine::Random::Range(0.0f, top);
    // The quadrant from 1 up to but not including 4: the coins fall in the first three.
    switch (engine::Random::Range(1, 4)) {
        case 1:
            return Vector3(pos.x + dx, pos.y, pos.z + dz);
        case 2:
            return Vector3(pos.x - dx, pos.y, pos.z + dz);
        case 3:
            return Vector3(pos.x + dx, pos.y, pos.z - dz);
        default:
            return Vector3(pos.x - dx, pos.y, pos.z - dz);
    }
}

// is_Track keeps repeated calls from adding a second tip; EnemyDeath takes the tip away again.
void BossControll::AddTrackSign() {
    if (is_Track) return;
    is_Track = true;
    GetGameObject()->AddComponent<EnemyDirectTip>();
}

// Sets only the stop flag. Speed is left alone, so SetStarAI lets the boss go on at its former
// pace.
void BossControll::SetStopAI() {
    if (is_death) return;
    if (auto* agent = _mesh_agent.Get(); agent && agent->IsActiveAndEnabled())
        agent->SetIsStopped(true);
}

void BossControll::SetStarAI() {
    if (is_death) return;
    if (auto* agent = _mesh_agent.Get(); agent && agent->IsActiveAndEnabled())
        agent->SetIsStopped(false);
}

// Its 3 s follow the 3 s of the Invoke in EnemyDeath, so the object goes about 6 s after death.
void BossControll::DestroyEnemy() {
    engine::Destroy(GetGameObject(), 3);
}
