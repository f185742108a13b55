/*
 * Stateless helpers that work on references and values owned by the calling boss, so both
 * controllers can share them without a common base class. What has to last between calls, such as
 * the target, the flash timer and the speeds, is written back through reference parameters.
 * DropCoins alone runs over several frames, as a coroutine.
 */
#include "enemies/boss_parts.h"

#include "data/read_monster_data.h"
#include "enemies/battle_side.h"
#include "enemies/economy_calls.h"
#include "enemies/enemy_controll.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"

using engine::GameObject;
using engine::Vector3;

void BossParts::ShowState(engine::Animator* anim, int state, bool skillTrigger) {
    if (!anim) return;
    // The flags are rewritten on each call, so a Move or Death left from the previous state cannot
    // linger; Idle stays on even while moving or dead.
    anim->SetBool("Idle", true);
    anim->SetBool("Move", false);
    anim->SetBool("Death", false);
    switch (state) {
        case 2:
            anim->SetBool("Move", true);
            break;
        case 3:
            anim->SetTrigger("Attack");
            break;
        case 4:
            anim->SetBool("Death", true);
            break;
        case 5:
            if (skillTrigger) anim->SetTrigger("Skill");
            break;
        default:
            break;
    }
}

GameObject* BossParts::NearestLiveSoldier(Vector3 at, float trackRange, float limitSq,
                                          std::vector<engine::Ref<engine::Collider>>& targets,
                                          float* distSq) {
    targets.clear();
    GameObject* best = nullptr;
    // The bound shrinks with each closer soldier. With a limit of 25 and soldiers at 3 and 4
    // units, 9 is accepted and 16 is then refused; with nobody found, distSq receives the limit,
    // 25.
    float bound = limitSq;
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, trackRange)) {
        targets.emplace_back(c);
        GameObject* g = c->GetGameObject();
        if (!BattleSide::LiveSoldier(g)) continue;
        float d = (g->GetTransform()->Position() - at).SqrMagnitude();
        if (d < bound) {
            bound = d;
            best = g;
        }
    }
    if (distSq) *distSq = bound;
    return best;
}

void BossParts::Chase(engine::Ref<GameObject>& target, engine::NavMeshAgent* agent) {
    if (GameObject* t = target.Get()) {
        if (BattleSide::IsDeadSoldier(t)) target = BattleSide::Captain();
        // Fetched again because the line above may have replaced the target, possibly with
        // nothing.
        if (GameObject* now = target.Get())
            if (agent && agent->IsActiveAndEnabled())
                agent->SetDestination(now->GetTransform()->Position());
    } else {
        // Navigation is not steered in this call; the next one heads for the captain.
        target = BattleSide::Captain();
    }
}

void BossParts::UpdateHitFlash(bool& isHit, float& hitTime, const engine::MaterialRef& mater) {
    if (!isHit) return;
    // The timer is not reset here: whoever sets isHit must start it from 0, or the next flash ends
    // at its first update.
    hitTime += engine::Time::DeltaTime();
    if (hitTime > 1) {
        isHit = false;
        if (mater) mater->SetFloat("_Shine", 0);
    }
}

void BossParts::BurstSpeeds(int enemyId, float factor, float& minSpeed, float& maxSpeed,
                            GameObject* effect) {
    DataStruct::MonsterStruct m = ReadMonsterData::_instance->GetStaticDataByID(enemyId);
    // Computed from the record and not from the current speed, so repeated bursts do not compound:
    // a Speed of 3 goes to 6 and back to 3.
    minSpeed = factor * m.Speed;
    maxSpeed = factor * m.Run_Speed;
    if (effect) effect->SetActive(factor > 1);
}

engine::Routine BossParts::DropCoins(int enemyId, engine::Ref<engine::Transform> boss,
                                     Vector3 (*place)(Vector3)) {
    DataStruct::MonsterStruct m = ReadMonsterData::_instance->GetStaticDataByID(enemyId);
    const std::vector<float> d = m.DropGoldList;
    if (d.size() < 4) co_return;
    // With a chance of 30, draws of 1 to 30 drop coins and 31 upwards drop none.
    if (d[1] < static_cast<float>(EnemyControll::CoinChanceDraw())) co_return;
    const int n = static_cast<int>(d[3]);
    for (int i = 0; i < n; ++i) {
        // The boss may be destroyed during a wait, so it is looked up before each coin and the
        // drop ends once it is gone.
        engine::Transform* t = boss.Get();
        if (!t) co_return;
        // The product is truncated before the stage scaling: a share of 0.25 of 50 gold passes 12
        // on.
        int64_t value =
            BattleSide::StageGold(static_cast<int64_t>(d[2] * static_cast<float>(m.Gold)));
        const Vector3 at = place ? place(t->Position()) : t->Position();
        EnemiesToEconomy::SpawnCoin(at, d[0], value, true);
        co_await engine::WaitForSeconds{0.05f};
    }
}
