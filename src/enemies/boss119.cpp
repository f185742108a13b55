/*
 * Runs a boss with three skills besides chase and melee. DetectionPlayer decides on skill 2, which
 * turns the boss invisible until it sweeps at close range; damage summed in EnemyHit starts skill
 * 1, a vanish and return elsewhere, and skill 3, a split into two clones. Later steps follow
 * through Invoke by name, while Update runs the clocks and the split's flight. The is_used_skill
 * flags mean a skill is under way, _used_skill_1 and _used_skill_2 that it is cooling down, and
 * _used_skill_3 that the split is in flight.
 */
#include "enemies/boss119.h"

#include <algorithm>

#include "battle/soldier.h"
#include "battle/soldier_mgr.h"
#include "battle/stage_data_manage.h"
#include "data/read_monster_data.h"
#include "enemies/battle_side.h"
#include "enemies/boss_blood.h"
#include "enemies/enemy_spwan_manager.h"
#include "engine/anim/animator.h"
#include "engine/math/random.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/time/time.h"

using engine::GameObject;
using engine::Vector3;

namespace {
void Show(const engine::Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}
void Play(const engine::Ref<engine::ParticleSystem>& p) {
    if (auto* ps = p.Get()) ps->Play();
}
}  // namespace

void Boss119::Start() {
    BossInit();
    InitSlow();
    StartCoroutine("DetectionPlayer", DetectionPlayer());
    if (_boss_mater) _boss_mater->SetFloat("_Shine", 0);
}

void Boss119::SetBossState(BossBaseState _state) {
    if (_boss_state == BossBaseState::DEATH) return;
    BossBaseClass::SetBossState(_state);
    if (_state != BossBaseState::SKILL) return;
    engine::Animator* a = _enemy_animator.Get();
    if (!a) return;
    // Vanish, invisibility and split share one trigger, and their flag must be raised before this
    // call. Skill2Attack sets its own triggers directly.
    if (is_used_skill_2)
        a->SetTrigger("Skill02");
    else if (is_used_skill_1 || _used_invisible || is_used_skill_3)
        a->SetTrigger("Skill01");
}

void Boss119::Update() {
    if (is_death) return;
    UpdateSlow();
    if (!is_used_skill_1) ChaseTarget();
    UpdateHitFlash();
    const float dt = engine::Time::DeltaTime();
    if (_used_skill_1) {
        _skill_1_time += dt;
        if (_skill_1_time > _skill_1_cd) {
            _used_skill_1 = false;
            // Damage taken during the cooldown is dropped, so the next vanish needs a fresh sum of
            // more than 2% of maximum health.
            _hit_hp = 0;
        }
    }
    if (_used_skill_2) {
        _skill_2_time += dt;
        if (_skill_2_time > _skill_2_cd) {
            _used_skill_2 = false;
            _skill_2_time = 0;
        }
    }
    if (_used_invisible) {
        _skill_2_invisible_used_time += dt;
        // Time ran out without a sweep: the boss shows itself and the cooldown starts all the
        // same.
        if (!(_skill_2_invisible_used_time < _skill_2_invisible_time)) {
            ManifestBoss();
            _used_skill_2 = true;
            Show(_skill_2_bs, false);
        }
    }
    if ((_used_invisible || is_used_skill_2) && _skill_2_bs) {
        SoldierMgr* squad = SoldierMgr::_Instance.Get();
        if (Soldier* c = squad ? squad->_captain.Get() : nullptr) {
            Vector3 at = c->GetTransform()->Position();
            _skill_2_bs->GetTransform()->SetPosition(Vector3(at.x, 5, at.z));
        }
    }
    if (_used_skill_3) {
        // Grows by 0.5 a second and is capped at exactly 1, so from 0 the flight takes 2 s and
        // ends right on the two points.
        _skill_3_dis_number = std::min(_skill_3_dis_number + dt * 0.5f, 1.0f);
        const Vector3 me = GetTransform()->Position();
        if (_skill_3_1)
            _skill_3_1->GetTransform()->SetPosition(
                Vector3::Lerp(me, _skill_3_1_point, _skill_3_dis_number));
        if (_skill_3_2)
            _skill_3_2->GetTransform()->SetPosition(
                Vector3::Lerp(me, _skill_3_2_point, _skill_3_dis_number));
        if (_skill_3_dis_number >= 1) {
            // With this set, the next Update returns at the top, so the clones are made once; a
            // later EnemyDeath also returns without counting a kill.
            is_death = true;
            _used_skill_3 = false;
            CreateNewSelf(_skill_3_1_point);
            CreateNewSelf(_skill_3_2_point);
            EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get();
            if (spawner) spawner->InitOneEnemy(GetGameObject());
            Invoke("DestroyEnemy", 3);
            // One boss became two: the count of bosses still to die grows by one (a count of 0
            // or 1 stands for the one boss), so the boss stage is cleared only when the last
            // clone dies, also when a clone splits again.
            if (spawner) spawner->_endless_number = std::max(spawner->_endless_number, 1) + 1;
        }
    }
}

engine::Routine Boss119::DetectionPlayer() {
    while (!is_death && !StageOver()) {
        // Checked every 0.1 s rather than at the attack rate, so the boss acts again soon after
        // the skill or attack ends.
        if (is_used_skill_1 || is_used_skill_2 || is_attack_player || is_skill_2_invisible) {
            if (auto* agent = _mesh_agent.Get(); agent && agent->IsActiveAndEnabled())
                agent->SetSpeed(0);
            co_await engine::WaitForSeconds{0.1f};
            continue;
        }
        float d2 = 0;
        GameObject* target = FindNearestSoldier(_track_range * _track_range, &d2);
        if (!target) {
            StandardPatrol();
            co_await engine::WaitForSeconds{_attack_rate};
            continue;
        }
        _target_obj = target;
        // Skill 2 takes two passes: one within the outer range turns the boss invisible, a later
        // one within the inner range sweeps. In between, an invisible boss falls through to the
        // ordinary move or attack.
        if (d2 <= _skill_2_invisible_range * _skill_2_invisible_range && !_used_skill_2 &&
            !is_used_skill_1) {
            if (d2 <= _skill_2_beheading_range * _skill_2_beheading_range && _used_invisible) {
                // 1 or 2: the top of the draw is excluded.
                if (engine::Random::Range(1, 3) == 1)
                    Skill2Attack(_skill_2_attack_1_distance, _skill_2_attack_1_angle);
                else
                    Skill2Attack(_skill_2_attack_2_distance, _skill_2_attack_2_angle);
                // The cooldown starts with the sweep. Looping without a wait can't spin, as
                // is_used_skill_2 sends the next pass into the 0.1 s wait.
                _used_skill_2 = true;
                continue;
            }
            if (!_used_invisible) {
                InvisibleBoss();
                continue;
            }
        }
        StandardMoveOrAttack(target, d2, 0.2f, &is_show_attack_effect);
        co_await engine::WaitForSeconds{_attack_rate};
    }
}

void Boss119::HitPlayer() {
    if (is_used_skill_1 || is_used_skill_2 || is_used_skill_3 || is_death) return;
    Invoke("ShowAttackEffect", 0.5f);
    StandardHitPlayer();
}

void Boss119::ShowAttackEffect() {
    if (is_show_attack_effect) return;
    is_show_attack_effect = true;
    Play(_attack_effect);
}

void Boss119::EnemyHit(int64_t _number) {
    BossBaseClass::EnemyHit(_number);
    _hit_hp += static_cast<float>(_number);
    // True once the sum passes 2% of maximum health: with 10000, from 201 on. While another skill
    // blocks the vanish the sum is kept, so a later hit can still start it.
    if (static_cast<float>(enemy_max_hp) < _hit_hp * 50) {
        if (is_death) return;
        if (!is_used_skill_1 && !_used_skill_1 && !is_used_skill_2 && !is_used_skill_3 &&
            !_used_invisible) {
            is_used_skill_1 = true;
            _skill_1_time = 0;
            GetGameObject()->SetTag("Untagged");
            SetStopAI();
            SetBossState(BossBaseState::SKILL);
            Invoke("UsedSkill1", 2);
        }
    }
    _skill_hp_number += static_cast<float>(_number);
    if (static_cast<float>(enemy_max_hp) < _skill_hp_number * 2 && !is_death) {
        // Emptied even when a running skill blocks the split below, so more than half of maximum
        // health must then be dealt again. A vanish under way does not block the split.
        _skill_hp_number = 0;
        if (!is_used_skill_3 && !is_used_skill_2 && !_used_invisible) {
            is_used_skill_3 = true;
            GetGameObject()->SetTag("Untagged");
            SetStopAI();
            SetBossState(BossBaseState::SKILL);
            Invoke("DivideOneself", 2);
        }
    }
}

// Runs 2 s after the hit that set it off, and the boss reappears 3 s later. The cooldown counts
// from here.
void Boss119::UsedSkill1() {
    _skill_1_time = 0;
    is_used_skill_1 = true;
    _used_skill_1 = true;
    if (_skill_1_effect)
        engine::Destroy(
            engine::Instantiate(_skill_1_effect, GetTransform()->Position(), engine::Quaternion()),
            3);
    HiddenBoss();
    Invoke("AppearBoss", 3);
}

// The object itself stays active, so Update and pending Invoke calls go on while body and bar are
// hidden.
void Boss119::HiddenBoss() {
    SetStopAI();
    GetGameObject()->SetTag("Untagged");
    if (auto* r = _now_mesh.Get()) r->SetEnabled(false);
    if (auto* bar = GetComponent<BossBlood>()) bar->HideBlood();
}

void Boss119::AppearBoss() {
    // A boss that died (or split) while hidden stays gone.
    if (is_death) return;
    // A melee flag left over from before the vanish would keep the new detection routine in its
    // waiting branch.
    is_attack_player = false;
    is_used_skill_1 = false;
    if (auto* r = _now_mesh.Get()) r->SetEnabled(true);
    if (auto* bar = GetComponent<BossBlood>()) bar->ShowBlood();
    GetGameObject()->SetTag("Enemy");
    SetBodyMaterial(_normal_mesh);
    if (EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get()) {
        Vector3 to = spawner->GetRandomPoint(10, 50, GetTransform()->Position(), 1);
        engine::NavMeshAgent* agent = _mesh_agent.Get();
        // An active agent holds its own place on the mesh, so it is moved by Warp; the transform
        // is set directly only when there is no such agent.
        if (agent && agent->IsActiveAndEnabled())
            agent->Warp(to);
        else
            GetTransform()->SetPosition(to);
    }
    SetStarAI();
    // The detection routine starts afresh: one routine decides, however often it vanished.
    StopCoroutine("DetectionPlayer");
    StartCoroutine("DetectionPlayer", DetectionPlayer());
}

// Scales the record's speeds, not the current ones: factor 2 on a speed of 3 gives 6 however often
// it is called, and factor 1 brings back 3.
void Boss119::SetRecordSpeeds(float factor) {
    DataStruct::MonsterStruct m = ReadMonsterData::_instance->GetStaticDataByID(_enemy_id);
    _min_speed = m.Speed * factor;
    _max_speed = m.Run_Speed * factor;
}

void Boss119::SetBodyMaterial(const engine::MaterialRef& m) {
    if (auto* r = _now_mesh.Get(); r && m) r->SetSharedMaterial(m);
}

void Boss119::InvisibleBoss() {
    if (is_used_skill_2) return;
    // The clock runs from now, so the 2.5 s before StartUpSpeed sets the boss moving are part of
    // the invisible time. The body changes material at 1.5 s.
    _skill_2_invisible_used_time = 0;
    is_skill_2_invisible = true;
    _used_invisible = true;
    GetGameObject()->SetTag("Untagged");
    SetStopAI();
    SetBossState(BossBaseState::SKILL);
    Invoke("StartUpSpeed", 2.5f);
    Invoke("BossInvisible", 1.5f);
    Show(_skill_2_bs, true);
}

void Boss119::BossInvisible() {
    SetBodyMaterial(_invisible_mesh);
}

void Boss119::StartUpSpeed() {
    if (is_used_skill_2) return;
    is_skill_2_invisible = false;
    SetStarAI();
    SetRecordSpeeds(2);
}

// Ends invisibility for both ways out, the timeout in Update and the sweep. The cooldown is left
// to them: each path sets _used_skill_2 itself.
void Boss119::ManifestBoss() {
    GetGameObject()->SetTag("Enemy");
    SetBodyMaterial(_normal_mesh);
    SetRecordSpeeds(1);
    _used_invisible = false;
    _skill_2_invisible_used_time = 0;
}

void Boss119::Skill2Attack(float _skill_range, float _skill_angle) {
    // Kept in fields because the delayed steps take no arguments. The angle also picks the
    // variant: exactly 10 is the narrow one, any other value the wide one.
    _skill_2_range = _skill_range;
    _skill_2_angle = _skill_angle;
    is_used_skill_2 = true;
    if (GameObject* t = _target_obj.Get()) FaceTarget(t->GetTransform()->Position());
    if (_used_invisible) ManifestBoss();
    SetStopAI();
    engine::Animator* a = _enemy_animator.Get();
    if (_skill_angle != 10) {
        Show(_skill_2_range_effect_60, true);
        if (a) a->SetTrigger("Skill02");
        Invoke("Skill2StartAttack", 1.5f);
        Invoke("ShowSkill2Effect", 1.5f);
    } else {
        Show(_skill_2_range_effect_10, true);
        if (a) a->SetTrigger("Skill02_10");
        // Both variants hit at 1.5 s and end at 2.5 s; the narrow one's effect plays 1 s after its
        // hit.
        Invoke("Skill2StartAttack", 1.5f);
        Invoke("ShowSkill2Effect", 2.5f);
    }
}

void Boss119::ShowSkill2Effect() {
    if (_skill_2_angle == 10) {
        Play(_skill_2_effect_10);
    } else {
        Play(_skill_2_effect_1);
        Play(_skill_2_effect_2);
    }
}

void Boss119::Skill2StartAttack() {
    if (engine::Animator* a = _enemy_animator.Get())
        a->SetTrigger(_skill_2_angle == 10 ? "Skill02_10_end" : "Skill02_end");
    ConeHit(_skill_2_range, _skill_2_angle, _attack);
    Invoke("Skill2End", 1);
}

void Boss119::Skill2End() {
    is_used_skill_2 = false;
    SetStarAI();
    Show(_skill_2_bs, false);
    Show(_skill_2_range_effect_10, false);
    Show(_skill_2_range_effect_60, false);
}

void Boss119::DivideOneself() {
    if (auto* r = _now_mesh.Get()) r->SetEnabled(false);
    // The body does not come back after a split, so the bar is destroyed rather than hidden as in
    // HiddenBoss.
    if (auto* bar = GetComponent<BossBlood>()) bar->DestroyBlood();
    const Vector3 me = GetTransform()->Position();
    EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get();
    _skill_3_1_point = spawner ? spawner->GetRandomPoint(0, 20, me, 2) : me;
    _skill_3_2_point = spawner ? spawner->GetRandomPoint(0, 20, me, 2) : me;
    engine::Transform* parent = spawner ? spawner->ParentTrans.Get() : nullptr;
    if (_skill_3_effect) {
        _skill_3_1 = engine::Instantiate(_skill_3_effect, me, engine::Quaternion(), parent);
        _skill_3_2 = engine::Instantiate(_skill_3_effect, me, engine::Quaternion(), parent);
        engine::Destroy(_skill_3_1, 5);
        engine::Destroy(_skill_3_2, 5);
    }
    _used_skill_3 = true;
}

void Boss119::CreateNewSelf(Vector3 _start_point) {
    EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get();
    GameObject* g =
        spawner ? spawner->CreatBossZombiesByPoint(kKey, _start_point, kCloneId) : nullptr;
    auto* clone = g ? g->GetComponent<Boss119>() : nullptr;
    if (!clone) return;
    // Each clone gets half of what the boss had left, not of its maximum: 4000 left gives 2000 to
    // each. The bar is then set to match.
    clone->enemy_hp = enemy_hp / 2;
    if (auto* bar = clone->GetComponent<BossBlood>())
        bar->UpdateBlood(static_cast<float>(clone->enemy_hp));
}

void Boss119::EnemyDeath() {
    if (is_death) return;
    StartCoroutine("CoinCreat", CoinCreat());
    LeaveBattle();
    StageDataManage* stage = StageDataManage::_instance.Get();
    EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get();
    // Outside stage type 2 each death counts a kill; in type 2 the kill waits until ClearBossID
    // returns true, so clones don't each add one.
    if (BattleSide::StageType() != 2) {
        if (stage) stage->Kill_BOSS(_enemy_id);
    } else if (spawner && spawner->ClearBossID()) {
        // In a boss stage the death that empties the count of live bosses clears the boss.
        if (stage) stage->Kill_BOSS(_enemy_id);
    }
    if (spawner) spawner->InitOneEnemy(GetGameObject());
}
