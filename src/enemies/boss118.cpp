/*
 * Runs a ranged boss that holds its distance. DetectionPlayer sorts the nearest soldier into a
 * distance band and sets is_move and is_out_player; Update reads these each frame to chase, to run
 * for the point OutPlayerPoint picked, or to stand. A throw is started by the loop and carried out
 * 0.4 s later by UsedSkill, which stops the AI until a later pass has to move. StartBuff and
 * EndBuff change the wait between passes, and with it the rate of throwing.
 */
#include "enemies/boss118.h"

#include <cmath>

#include "battle/stage_data_manage.h"
#include "data/read_monster_data.h"
#include "enemies/battle_side.h"
#include "enemies/boss117.h"
#include "enemies/boss118_weapon.h"
#include "enemies/enemy_spwan_manager.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/nav/nav_mesh_agent.h"

using engine::GameObject;
using engine::Vector3;

namespace {
void Show(const engine::Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

void Boss118::Start() {
    BossInit();
    InitSlow();
    StartCoroutine("DetectionPlayer", DetectionPlayer());
}

void Boss118::SetBossData(int _id, int _boss_level) {
    BossBaseClass::SetBossData(_id, _boss_level);
    // Set after the base call so that this range stands, whatever the base wrote.
    _attack_range = 30;
    _out_ring = 20;
}

void Boss118::SetBrother(Boss117* _boss) {
    _boss_brother = _boss;
    if (_boss) Pair(*this, *_boss);
}

void Boss118::Update() {
    if (is_death) return;
    UpdateSlow();
    if (is_move) {
        if (is_out_player) {
            if (auto* agent = _mesh_agent.Get(); agent && agent->IsActiveAndEnabled())
                agent->SetDestination(_out_player_point);
        } else {
            ChaseTarget();
        }
    }
    UpdateHitFlash();
    WatchBrother();
}

void Boss118::UpBossAttackSpeed() {
    DataStruct::MonsterStruct m = ReadMonsterData::_instance->GetStaticDataByID(_enemy_id);
    // The wait between passes drops to two thirds of the record's, for instance from 3 s to 2 s;
    // reading the record keeps repeated buffs from adding up.
    _attack_rate = m.Attack_Rate / 3 * 2;
    is_used_skill = true;
}

void Boss118::ResumeBossAttackSpeed() {
    _attack_rate = ReadMonsterData::_instance->GetStaticDataByID(_enemy_id).Attack_Rate;
}

engine::Routine Boss118::DetectionPlayer() {
    while (!is_death && !StageOver()) {
        float d2 = 0;
        GameObject* target = FindNearestSoldier(_track_range * _track_range, &d2);
        if (target) {
            const float inner = _out_ring * _out_ring;
            // Both sides are squared: at 15 (225 < 400) the boss runs, at 35 (1225 > 900) it
            // closes in, and from 20 to 30 inclusive it stands and throws.
            if (d2 > _attack_range * _attack_range || d2 < inner) {
                // A boss that was standing needs its AI started again, since UsedSkill stopped it.
                if (!is_move) SetStarAI();
                if (d2 < inner) {
                    OutPlayerPoint();
                    is_out_player = true;
                    Show(_out_run_effect, true);
                } else {
                    is_out_player = false;
                }
                is_move = true;
                SetBossState(BossBaseState::MOVE);
                if (auto* agent = _mesh_agent.Get()) agent->SetSpeed(_max_speed);
            } else if (!is_attack_player) {
                is_move = false;
                is_out_player = false;
                FaceTarget(target->GetTransform()->Position());
                SetBossState(BossBaseState::ATTACK);
                Invoke("UsedSkill", 0.4f);
                Show(_out_run_effect, false);
            }
            // Set in time for UsedSkill, which reads it 0.4 s after the pass that began the throw.
            _target_obj = target;
        } else {
            if (!is_move) SetStarAI();
            is_move = true;
            is_out_player = false;
            StandardPatrol();
        }
        co_await engine::WaitForSeconds{_attack_rate};
    }
}

void Boss118::UsedSkill() {
    SetStopAI();
    GameObject* target = _target_obj.Get();
    if (!target) return;
    const Vector3 aim = target->GetTransform()->Position();
    BossBoomWeapon::MarkAim(_skill_range_effect, aim, 1);
    FaceTarget(aim);
    Vector3 from =
        _skill_point ? _skill_point->GetTransform()->Position() : GetTransform()->Position();
    BossBoomWeapon::Lob(_skill_obj, from, aim, static_cast<float>(_attack), _skill_boom);
}

// Heading from a to b in degrees on the ground plane, 0 along +z and 90 along +x; height is
// ignored.
float Boss118::GetAngle(Vector3 a, Vector3 b) {
    // Adding zero turns a negative zero difference into a positive one, so a point straight
    // behind reads 180, not -180.
    float dx = (b.x - a.x) + 0.0f;
    float dz = (b.z - a.z) + 0.0f;
    return std::atan2(dx, dz) * engine::Mathf::Rad2Deg;
}

// Picks where to run: the first spawn point 20 to 50 from the captain whose heading from the boss
// is within 45 degrees of the heading from captain to boss, otherwise a random one at that
// distance. With the captain at x 0, z 0, the boss at 0, 10 and a point at 10, 40, h is 0, the
// point's heading about 18 and its distance about 41, so it is taken.
void Boss118::OutPlayerPoint() {
    EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get();
    GameObject* captain = BattleSide::Captain();
    // Without either of them the previous point stays in use.
    if (!spawner || !captain) return;
    const Vector3 c = captain->GetTransform()->Position();
    const Vector3 me = GetTransform()->Position();
    const float h = GetAngle(c, me);
    std::vector<Vector3> collected;
    for (engine::Transform* child : spawner->GetTransform()->Children()) {
        const Vector3 p = child->Position();
        const float d = Vector3::Distance(p, c);
        if (d < 20 || d > 50) continue;
        const float diff = h - GetAngle(me, p);
        if (-45 < diff && diff < 45) {
            _out_player_point = p;
            return;
        }
        collected.push_back(p);
    }
    if (!collected.empty()) {
        // The top is excluded: the last point collected is never drawn.
        _out_player_point = collected[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(collected.size()) - 1))];
        return;
    }
    // No spawn point lies 20 to 50 from the captain: the one farthest from the captain.
    float best = -1;
    for (engine::Transform* child : spawner->GetTransform()->Children()) {
        const float d = Vector3::Distance(child->Position(), c);
        if (d > best) {
            best = d;
            _out_player_point = child->Position();
        }
    }
}

void Boss118::EnemyHit(int64_t _number) {
    BossBaseClass::EnemyHit(_number);
    // Read after the base call, as that hit may have been the killing one.
    if (is_death) Show(_out_run_effect, false);
}

void Boss118::EnemyDeath() {
    if (is_death) return;
    DieAsBrother();
    StageDataManage* stage = StageDataManage::_instance.Get();
    // This boss's kill counts at once; the brother's is added below when the brother died first
    // and left it uncounted.
    if (stage) stage->Kill_BOSS(_enemy_id);
    if (BrotherDead()) {
        EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get();
        if (BattleSide::StageType() == 2 && spawner) spawner->ClearBossID();
        // The brother's kill under the brother's own record.
        if (stage && HasBrother()) stage->Kill_BOSS(BrotherId());
    }
    if (EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get())
        spawner->InitOneEnemy(GetGameObject());
}
