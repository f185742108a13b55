/*
 * Runs one enemy from spawn to removal: stats come from a monster table row and are scaled by
 * stage level or by challenge factors, then the enemy hunts soldiers, takes hits and dies. Control
 * is split between a per-frame update, which moves the enemy and runs its timers, and a slower
 * coroutine, which picks the target, attacks and sets animation and speed. The two meet in the
 * target reference and the current speeds, so a speed change reaches the agent only on the
 * coroutine's next pass. The death flag stops both. Stats must be set before a slow is applied,
 * because slowing multiplies the speeds already stored.
 */
#include "enemies/enemy_controll.h"

#include <cmath>

#include "battle/player_controll.h"
#include "battle/stage_data_manage.h"
#include "data/read_monster_data.h"
#include "enemies/battle_side.h"
#include "enemies/economy_calls.h"
#include "enemies/enemy_direct_tip.h"
#include "enemies/enemy_manager.h"
#include "enemies/enemy_outside_calls.h"
#include "enemies/enemy_spwan_manager.h"
#include "enemies/level_scale.h"
#include "engine/anim/crowd_animation_player.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"

using engine::GameObject;
using engine::Vector3;

float EnemyControll::AttackFactor(int level) {
    return LevelScale::EnemyAttack(level);
}
float EnemyControll::HpFactor(int level) {
    return LevelScale::EnemyHp(level);
}

namespace {
// Yields 0 when there is no spawner, so the sound draws need no null check of their own.
int SceneEnemyCount() {
    EnemySpwanManager* s = EnemySpwanManager::_instance.Get();
    return s ? static_cast<int>(s->CurrentSceneEnemy.size()) : 0;
}
}  // namespace

// The upper bound is exclusive, so draws run from 1 to 99: a drop chance of 99 or more succeeds
// every time, and one below 1 never does.
int EnemyControll::CoinChanceDraw() {
    return engine::Random::Range(1, 100);
}

// Thins out voices as the crowd grows. Callers play a sound when the result is 9 or less. If the
// first draw gives k = 41, the second picks from 0 to 39, so 10 of 40 results pass; in a crowd of
// eight, every result is low enough.
int EnemyControll::CrowdSoundDraw() {
    const int k = engine::Random::Range(0, SceneEnemyCount() - 1);
    return engine::Random::Range(0, k - 1);
}

// One draw instead of two, tested against 14 on death. With 31 enemies it picks from 0 to 29, so
// half of the deaths are heard.
int EnemyControll::DeathSoundDraw() {
    return engine::Random::Range(0, SceneEnemyCount() - 1);
}

void EnemyControll::PlayOwnSound(EffectSoundType sound) {
    EnemyOutsideCalls::PlayEffectSoundOn(sound, GetComponent<engine::AudioSource>());
}

// The orgin speeds keep the unslowed values that later restores copy back, while _min_speed and
// _max_speed are the ones a slow changes.
void EnemyControll::SetData(int _id, int _stage_level) {
    DataStruct::MonsterStruct m = ReadMonsterData::_instance->GetStaticDataByID(_id);
    _enemy_id = _id;
    enemy_hp = m.HP;
    _min_speed = orginmin_speed = m.Speed;
    _max_speed = orginMax_speed = m.Run_Speed;
    _attack_range = m.Range;
    _track_range = m.Run_Range;
    _attack_rate = m.Attack_Rate;
    _attack = static_cast<int>(m.Attack);
    // Attack is cut to a whole number before and after scaling: 12.7 at a factor of 1.5 becomes
    // 12, then 18.
    _attack = static_cast<int>(AttackFactor(_stage_level) * static_cast<float>(_attack));
    enemy_hp = static_cast<int64_t>(HpFactor(_stage_level) * static_cast<float>(enemy_hp));
    GetTransform()->SetLocalScale(Vector3(m.Size, m.Size, m.Size));
    // The clip name comes from integer division, so a run speed of 5.5 gives 5 / 2 and "Run2". A
    // table speed therefore needs a clip with the matching number.
    _run_motion_name = "Run" + std::to_string(static_cast<int>(m.Run_Speed) / 2);
    EnemyManager* mgr = EnemyManager::_Instance.Get();
    // An enemy set up while the slow prop is active missed the EnemySlow event, so it slows itself
    // here, down to a fifth of its speed.
    if (mgr && mgr->IsPropSlow) SlowDown(0.8f);
}

// Fills the same fields as SetData, but the caller passes the attack and health factors directly
// and no level curve is consulted.
void EnemyControll::SetChallengeData(int _id, float _hp_scale, float _attack_scale) {
    DataStruct::MonsterStruct m = ReadMonsterData::_instance->GetStaticDataByID(_id);
    _enemy_id = _id;
    _min_speed = orginmin_speed = m.Speed;
    _max_speed = orginMax_speed = m.Run_Speed;
    _attack_range = m.Range;
    _track_range = m.Run_Range;
    _attack_rate = m.Attack_Rate;
    _attack = static_cast<int>(static_cast<float>(static_cast<int>(m.Attack)) * _attack_scale);
    enemy_hp = static_cast<int64_t>(static_cast<float>(m.HP) * _hp_scale);
    GetTransform()->SetLocalScale(Vector3(m.Size, m.Size, m.Size));
    _run_motion_name = "Run" + std::to_string(static_cast<int>(m.Run_Speed) / 2);
    EnemyManager* mgr = EnemyManager::_Instance.Get();
    if (mgr && mgr->IsPropSlow) SlowDown(0.8f);
}

void EnemyControll::Start() {
    _mesh_agent = GetComponent<engine::NavMeshAgent>();
    _cap_col = GetComponent<engine::CapsuleCollider>();
    _enemy_animator = GetComponent<engine::CrowdAnimationPlayer>();
    _target_obj = BattleSide::Captain();
    // The call goes by name, so this string and the method name must change together. Scanning
    // starts 0.2 seconds later.
    Invoke("test", 0.2f);
    EnemyManager* mgr = EnemyManager::_Instance.Get();
    // The flag keeps a repeated Start from subscribing a second time, which would run each handler
    // twice per event.
    if (mgr && !subscribed_) {
        subscribed_ = true;
        mgr->EnemySlow.Subscribe([this](float p) { SlowDown(p); }, this);
        mgr->EnemyRestore.Subscribe([this] { RestoreSpeed(); }, this);
    }
}

void EnemyControll::test() {
    StartCoroutine("DetectionPlayer", DetectionPlayer());
}

void EnemyControll::Update() {
    if (is_death) return;
    float dt = engine::Time::DeltaTime();
    engine::NavMeshAgent* agent = _mesh_agent.Get();

    // Only the timed SlowDown overload sets this flag; the untimed one waits for RestoreSpeed.
    if (IsPropSlowdown) {
        SlowUsedTime += dt;
        if (SlowUsedTime >= SlowContinueTime) {
            SlowUsedTime = 0;
            _min_speed = orginmin_speed;
            _max_speed = orginMax_speed;
            auto it = all_buff.find(MonsterBuffObjectType::PropSlow);
            if (it != all_buff.end()) {
                engine::Destroy(it->second);
                // The map entry is what blocks a further slow, so it has to go along with its
                // effect object, or both SlowDown overloads would keep returning early.
                all_buff.erase(it);
            }
            IsPropSlowdown = false;
        }
    }

    if (_delay_attack > 0) _delay_attack = std::max(0.0f, _delay_attack - dt);

    // Once the stage is over the agent is pinned to its own position, and the return also freezes
    // knock-back, hit timer and idle sounds.
    if (BattleSide::StageOver()) {
        if (agent && agent->IsActiveAndEnabled()) {
            agent->SetSpeed(0);
            agent->SetDestination(GetTransform()->Position());
            agent->SetIsStopped(true);
        }
        return;
    }

    if (is_Repel) {
        // Frame-counted: a frozen game clock holds the knock-back.
        if (dt > 0) {
            // Each running frame adds a tenth, so a knock-back takes about ten frames whatever the
            // frame rate.
            _repel_pro += 0.1f;
            float t = std::min(_repel_pro, 1.0f);
            GetTransform()->SetPosition(Vector3::Lerp(_repel_startPoint, _repel_point, t));
            if (GetTransform()->Position() == _repel_point || _repel_pro >= 1) {
                is_Repel = false;
                // EnemyRepel stopped the agent; without this the enemy would stay put after the
                // push.
                if (agent && agent->IsActiveAndEnabled()) agent->SetIsStopped(false);
            }
        }
    } else {
        GameObject* target = _target_obj.Get();
        // A dead target is replaced by the captain at once. With no target at all, the captain is
        // fetched below and the chase resumes next frame.
        if (target && BattleSide::IsDeadSoldier(target)) {
            _target_obj = BattleSide::Captain();
            target = _target_obj.Get();
        }
        if (target) {
            if (agent && agent->IsActiveAndEnabled())
                agent->SetDestination(target->GetTransform()->Position());
        } else {
            _target_obj = BattleSide::Captain();
        }
    }

    if (is_hit) {
        _hit_time += dt;
        // While is_hit holds, for just over a second, further hits cost health but cause no new
        // stagger.
        if (_hit_time > 1) is_hit = false;
    }

    _sound_time -= dt;
    if (_sound_time <= 0) {
        _sound_time = engine::Random::Range(5.0f, 10.0f);
        if (CrowdSoundDraw() <= 9) PlayOwnSound(EffectSoundType::Enemy_bellow);
    }
}

// The wait of _attack_rate at the end of each pass is both the scan interval and the time between
// blows.
engine::Routine EnemyControll::DetectionPlayer() {
    while (!is_death && !BattleSide::StageOver()) {
        if (_delay_attack > 0) {
            co_await engine::WaitForSeconds{_attack_rate};
            continue;
        }
        Vector3 me = GetTransform()->Position();
        Targets.clear();
        GameObject* best = nullptr;
        // Distances stay squared. With a track range of 10 the limit starts at 100; a soldier 6
        // away lowers it to 36, and one 8 away, at 64, is then passed over. The final limit also
        // decides between attack and chase.
        float limit = _track_range * _track_range;
        for (engine::Collider* c : engine::Physics::OverlapSphere(me, _track_range)) {
            Targets.emplace_back(c);
            GameObject* g = c->GetGameObject();
            if (!BattleSide::LiveSoldier(g)) continue;
            float d = (g->GetTransform()->Position() - me).SqrMagnitude();
            if (d < limit) {
                limit = d;
                best = g;
            }
        }
        engine::CrowdAnimationPlayer* anim = _enemy_animator.Get();
        engine::NavMeshAgent* agent = _mesh_agent.Get();
        if (best) {
            if (limit <= _attack_range * _attack_range) {
                if (anim) anim->Play("attack");
                // Damage lands in the same pass that starts the animation, not at a point within
                // the swing.
                if (auto* pc = best->GetComponent<PlayerControll>()) pc->PlayerHit(_attack);
                if (CrowdSoundDraw() <= 9) PlayOwnSound(EffectSoundType::Enemy_attack);
            } else {
                // The clip is compared before Play changes it, so the cry can sound only on the
                // switch into running.
                if (anim && anim->CurrentClipName() != _run_motion_name && CrowdSoundDraw() <= 9)
                    PlayOwnSound(EffectSoundType::Enemy_bellowAttackRun);
                if (anim) anim->Play(_run_motion_name);
                if (agent) agent->SetSpeed(_max_speed);
            }
            _target_obj = best;
        } else {
            bool run;
            StageDataManage* stage = StageDataManage::_instance.Get();
            // With nobody in range, a type 0 stage makes stragglers run once fewer than 100
            // enemies remain. Otherwise running needs at least 100 enemies in the scene.
            if (BattleSide::StageType() == 0 && stage && stage->Remaining_Enemy() < 100)
                run = true;
            else
                run = SceneEnemyCount() >= 100;
            if (anim) anim->Play(run ? _run_motion_name : std::string("Move"));
            if (agent) agent->SetSpeed(run ? _max_speed : _min_speed);
        }
        co_await engine::WaitForSeconds{_attack_rate};
    }
}

void EnemyControll::ShowBlood() {
    if (!EnemyOutsideCalls::OpenBlood() || !_hit_enemy) return;
    Vector3 p = GetTransform()->Position();
    GameObject* fx = engine::Instantiate(_hit_enemy, Vector3(p.x, 0, p.z), engine::Quaternion());
    engine::Destroy(fx, 1);
}

// With 30 health and three quick hits of 10, the first staggers, the second only subtracts and the
// third kills.
void EnemyControll::EnemyHit(int64_t _number) {
    if (BattleSide::StageOver() || is_death || enemy_hp <= 0) return;
    enemy_hp -= _number;
    if (enemy_hp > 0) {
        if (!is_hit) {
            is_hit = true;
            _hit_time = 0;
            ShowBlood();
            if (auto* anim = _enemy_animator.Get()) anim->Play("Hit");
            EnemyRepel();
        }
    } else {
        ShowBlood();
        EnemyDeath();
    }
}

void EnemyControll::EnemyRepel() {
    GameObject* target = _target_obj.Get();
    if (!target) return;
    Vector3 me = GetTransform()->Position();
    // This vector points toward the target, so subtracting it below pushes the enemy one unit
    // back: at x = 2 with the target at x = 5, it ends at x = 1.
    Vector3 away = (target->GetTransform()->Position() - me).Normalized();
    is_Repel = true;
    _repel_pro = 0;
    _repel_startPoint = me;
    _repel_point = me - away;
    if (auto* agent = _mesh_agent.Get(); agent && agent->IsActiveAndEnabled())
        agent->SetIsStopped(true);
}

engine::Vector3 EnemyControll::RandomGoldPos(Vector3 pos) {
    float u = engine::Random::Range(0.0f, 1.0f);
    float v = engine::Random::Range(0.0f, 1.0f);
    // The quarter from 1 up to but not including 4: the coins fall in the first three.
    switch (engine::Random::Range(1, 4)) {
        case 1:
            return {pos.x + u, pos.y, pos.z + v};
        case 2:
            return {pos.x - u, pos.y, pos.z + v};
        case 3:
            return {pos.x + u, pos.y, pos.z - v};
        default:
            return {pos.x - u, pos.y, pos.z - v};
    }
}

void EnemyControll::EnemyDeath() {
    if (is_death) return;
    DataStruct::MonsterStruct m = ReadMonsterData::_instance->GetStaticDataByID(_enemy_id);
    for (auto& [kind, obj] : all_buff) engine::Destroy(obj);
    all_buff.clear();

    const std::vector<float>& drop = m.DropGoldList;
    // A list with fewer than four entries drops nothing. With a chance of 30, a multiplier of 1.5,
    // a count of 3 and Gold of 10, a draw up to 30 spawns three coins, each carrying the full
    // stage value for 15 rather than a share.
    if (drop.size() >= 4) {
        if (drop[1] >= static_cast<float>(CoinChanceDraw())) {
            int n = static_cast<int>(drop[3]);
            int64_t value =
                BattleSide::StageGold(static_cast<int64_t>(drop[2] * static_cast<float>(m.Gold)));
            for (int i = 0; i < n; ++i)
                EnemiesToEconomy::SpawnCoin(RandomGoldPos(GetTransform()->Position()), drop[0],
                                            value, false);
        }
    }

    if (auto* agent = _mesh_agent.Get()) agent->SetEnabled(false);
    // Without its collider the body no longer turns up in physics queries while it lingers.
    if (auto* col = _cap_col.Get()) col->SetEnabled(false);
    is_death = true;
    if (auto* tip = GetComponent<EnemyDirectTip>()) tip->DestroyDirect();

    Vector3 p = GetTransform()->Position();
    // Stays true without a main camera, so death then takes the animated path. Only the enemy's
    // position is tested, not its outline.
    bool inView = true;
    if (engine::Camera* cam = engine::Camera::Main()) {
        Vector3 v = cam->WorldToViewportPoint(p);
        inView = v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
    }
    EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get();
    StageDataManage* stage = StageDataManage::_instance.Get();
    if (inView) {
        if (auto* anim = _enemy_animator.Get()) anim->Play("Death");
        if (spawner) spawner->InitOneEnemy(GetGameObject());
        // DestroyEnemy adds its own delay when blood is on, so the corpse lasts about 3 + 3
        // seconds, against 1.1 without blood.
        Invoke("DestroyEnemy", EnemyOutsideCalls::OpenBlood() ? 3.0f : 1.1f);
        GetTransform()->SetParent(nullptr);
        if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
        // Surplus enemies are left out of the stage's kill count.
        if (!is_surplus && stage) stage->Kill_Enemy(_enemy_id);
        if (DeathSoundDraw() <= 14) PlayOwnSound(EffectSoundType::Enemy_Death);
    } else {
        if (_death_boom_effect) {
            GameObject* fx = engine::Instantiate(_death_boom_effect, Vector3(p.x, 0.5f, p.z),
                                                 engine::Quaternion());
            engine::Destroy(fx, 3);
            if (stage) stage->AddEnemyEffect(fx);
        }
        if (spawner) spawner->InitOneEnemy(GetGameObject());
        GetTransform()->SetParent(nullptr);
        if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
        if (!is_surplus && stage) stage->Kill_Enemy(_enemy_id);
        PlayOwnSound(EffectSoundType::Enemy_BoomDeath);
        // The object is hidden but kept for 3 seconds, because the sound just started plays on its
        // own audio source.
        for (auto* r : GetGameObject()->GetComponents<engine::Renderer>()) r->SetEnabled(false);
        engine::Destroy(GetGameObject(), 3);
    }
}

void EnemyControll::DestroyEnemy() {
    if (EnemyOutsideCalls::OpenBlood())
        engine::Destroy(GetGameObject(), 3);
    else
        engine::Destroy(GetGameObject());
}

// Repeated calls add one marker at most; EnemyDeath takes it down.
void EnemyControll::AddTrackSign() {
    if (is_Track) return;
    is_Track = true;
    GetGameObject()->AddComponent<EnemyDirectTip>();
}

// Slows don't stack: the first holds until it is lifted. A value of 0.8 turns speed 5 into 1, and
// anything above 1 is clamped to a standstill instead of a negative speed.
void EnemyControll::SlowDown(float SlowPercent) {
    if (is_death || all_buff.count(MonsterBuffObjectType::PropSlow)) return;
    float f = std::max(1 - SlowPercent, 0.0f);
    _min_speed *= f;
    _max_speed *= f;
    all_buff[MonsterBuffObjectType::PropSlow] = EnemyManager::MakeSlowEffect(GetTransform());
}

// Update counts the time down and lifts this slow. A call made while another slow is active
// changes neither strength nor duration.
void EnemyControll::SlowDown(float SlowPercent, float ContinueTime) {
    if (all_buff.count(MonsterBuffObjectType::PropSlow)) return;
    float f = std::max(1 - SlowPercent, 0.0f);
    _min_speed *= f;
    _max_speed *= f;
    all_buff[MonsterBuffObjectType::PropSlow] = EnemyManager::MakeSlowEffect(GetTransform());
    SlowContinueTime = ContinueTime;
    IsPropSlowdown = true;
}

void EnemyControll::RestoreSpeed() {
    if (is_death) return;
    auto it = all_buff.find(MonsterBuffObjectType::PropSlow);
    if (it == all_buff.end()) return;
    engine::Destroy(it->second);
    all_buff.erase(it);
    // The stored originals are copied back because a full slow multiplies by 0, which no division
    // could undo.
    _min_speed = orginmin_speed;
    _max_speed = orginMax_speed;
}
