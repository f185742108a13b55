// Base of every boss: record stats scaled by level, health and its bar, hit flash, slow-down,
// chase of a target soldier, animator state, navigation stop and resume, death with coins.
// The detection loop and the blow of each boss class are built from the helpers here.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "enemies/boss_base_state.h"
#include "enemies/boss_base_type.h"
#include "enemies/boss_buff_object_type.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"

namespace engine {
class Animator;
class CapsuleCollider;
class Collider;
class NavMeshAgent;
}  // namespace engine
class PlayerControll;

class BossBaseClass : public engine::Behaviour {
  public:
    bool IsPropSlowdown = false;
    float SlowContinueTime = 0;
    float SlowUsedTime = 0;
    std::vector<engine::Ref<engine::Collider>> Targets;
    BossBaseState _boss_state = BossBaseState::NONE;
    int _enemy_id = 0;
    BossBaseType _boss_type{};
    int64_t enemy_hp = 10;
    int64_t enemy_max_hp = 10;
    float _min_speed = 0.5f;
    float _max_speed = 2.5f;
    float _attack_range = 2;
    float _track_range = 5;
    int _attack = 1;
    float _attack_rate = 2;
    engine::Ref<engine::Animator> _enemy_animator;
    bool is_hit = false;
    float _hit_time = 0;
    engine::Ref<engine::NavMeshAgent> _mesh_agent;
    engine::Ref<engine::CapsuleCollider> _cap_col;
    bool is_death = false;
    engine::Ref<engine::GameObject> _target_obj;
    engine::MaterialRef _boss_mater;
    bool is_attack_player = false;
    float orginMax_speed = 0;
    float orginmin_speed = 0;
    std::map<BossBuffObjectType, engine::Ref<engine::GameObject>> all_buff;
    bool is_surplus = false;

    virtual void SetBossData(int _id, int _boss_level);
    virtual void SetBossDataByChallenge(float _hp_scale, float _attack_scale);
    virtual void EnemyHit(int64_t _number);
    virtual void EnemyDeath();
    virtual void SetBossState(BossBaseState _state);

    void BossInit();
    void InitSlow();
    void UpdateBossBase();
    void UpdateSlow();
    void SlowDown(float SlowPercent);
    void SlowDown(float SlowPercent, float ContinueTime);
    void RestoreSpeed();
    void SetStopAI();
    void SetStarAI();
    void StartAttackPlayer();
    void EndAttackPlayer();
    void DestroyEnemy();
    // The melee blow, called by name 0.2 s after an attack decision.
    virtual void HitPlayer();
    engine::Routine CoinCreat();

    static float AttackFactor(int level);
    static float HpFactor(int level);

    ENGINE_METHODS(BossBaseClass, Behaviour, ENGINE_METHOD(BossBaseClass, DestroyEnemy),
                   ENGINE_METHOD(BossBaseClass, HitPlayer))
    std::string ClassName() const override { return "BossBaseClass"; }
    // Where a telegraphed blow the boss is winding up now will land: the centre and radius of
    // the ground a player keeps out of; false while there is none.
    virtual bool Telegraph(engine::Vector3& /*centre*/, float& /*radius*/) const { return false; }

  protected:
    // The base state change, then the "Skill" trigger when the state is SKILL (a dead boss
    // changes nothing).
    void SetBossStateTriggeringSkill(BossBaseState _state);
    // The nearest living soldier within `_track_range` whose squared distance is strictly
    // below `limitSq` (ties keep the query's first); fills `Targets`. Answers its squared
    // distance in `distSq`.
    engine::GameObject* FindNearestSoldier(float limitSq, float* distSq = nullptr);
    // One pass of the standard loop once a target is known: move to it or decide to strike
    // ("HitPlayer" by name after `hitDelay`, clearing `attackEffectShown` where the boss has a
    // melee effect played once per attack).
    void StandardMoveOrAttack(engine::GameObject* target, float distSq, float hitDelay = 0.2f,
                              bool* attackEffectShown = nullptr);
    // The target a skill aims at: `_target_obj` while it is a living soldier, else the nearest
    // living soldier in reach (which becomes the target); none when there is no one.
    engine::GameObject* KeptTarget();
    // The patrol when no soldier is in reach.
    void StandardPatrol();
    // The standard blow: the nearest living soldier strictly within `_attack_range`.
    void StandardHitPlayer();
    void FaceTarget(engine::Vector3 point);
    bool StageOver() const;
    // The chase of the per-frame update: a dead target gives way to the captain, and the
    // navigation heads for the target.
    void ChaseTarget();
    // The per-frame end of the hit flash, one second after it began.
    void UpdateHitFlash();
    // The death every boss shares once its coins are on their way: state DEATH, removal 6 s
    // later, out of the enemy container, body and agent off, `is_death`, edge tip gone.
    void LeaveBattle();
    // Every soldier within `range` whose direction from the boss lies less than half of
    // `angle` (degrees, in 3D) from the boss's forward direction takes `damage`.
    void ConeHit(float range, float angle, int damage);

    // The standard detection loop; `attackWait` makes a pass only wait while the boss must
    // not decide (`HoldsDecision`). A target in reach is first offered to `StartSkillAt`; when
    // no skill starts, the boss moves or strikes (`StandardMoveOrAttack` with `hitDelay` and
    // `attackEffectShown`).
    engine::Routine StandardDetection(bool attackWait, float hitDelay = 0.2f,
                                      bool* attackEffectShown = nullptr);
    // What the attack wait of the standard loop waits for: the attack animation playing.
    virtual bool HoldsDecision() const { return is_attack_player; }
    // A skill the standard loop starts at a target at squared distance `distSq` instead of
    // moving or striking; true when one started (the next pass follows at once).
    virtual bool StartSkillAt(float /*distSq*/) { return false; }

  private:
    bool subscribed_ = false;
};
