// The older stand-alone boss controller: chase, blow, hit flash and death of its own, and the
// five skills of the kinds 106 to 110 in one class, chosen by the record's key. Every hit takes
// exactly one health.
#pragma once

#include <vector>

#include "enemies/boss_state.h"
#include "enemies/boss_type.h"
#include "engine/anim/animator_state_info.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/resources/resources.h"

namespace engine {
class Animator;
class CapsuleCollider;
class Collider;
class NavMeshAgent;
}  // namespace engine

class BossControll : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Collider>> Targets;
    int _enemy_id = 0;
    BossType _enemy_key{};
    int enemy_hp = 10;
    int enemy_max_hp = 10;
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
    bool is_Track = false;
    BossState _boss_state = BossState::NONE;
    bool _is_used = false;
    float _skill_cd = 10;
    float _skill_time = 10;
    float _skill_attack = 10;
    float _skill_attack_range = 10;
    float _skill_used_range = 10;
    float _used_time = 0;
    bool _is_used_skill = false;
    engine::Ref<engine::GameObject> _skill_effect;
    // The template of the marks put on summoned enemies (the summoning effect at half size).
    engine::PrefabRef _skill_effect_mark;
    engine::PrefabRef _skill_obj;
    engine::Ref<engine::GameObject> _skill_point;
    engine::PrefabRef _skill_point_effect;
    engine::AnimatorStateInfo StateInfo;
    engine::MaterialRef _boss_mater;

    void SetData(int _id, int _stage_level);
    void EnemyHit(int _number);
    void EnemyDeath();
    void SetBossState(BossState _state);
    void SetStopAI();
    void SetStarAI();
    void AddTrackSign();
    void HitPlayer();
    void DestroyEnemy();

    void UsedSkill();
    void UpEnemySpeed();
    void RecoverEnemySpeed();
    void JumpEnemy();
    void ThrowingBombs();
    void ThrowingVenomBombs();
    engine::Routine SummonZombies();
    engine::Routine CoinCreat();
    static engine::Vector3 RandomGoldPos(engine::Vector3 pos);
    engine::Routine DetectionPlayer();

    // The level factor of attack and health, 1.125^level in single precision.
    static float LevelFactor(int level);
    // `factor` times `value`, truncated; beyond the 32-bit range it stays at the largest value.
    static int ScaledStat(float factor, float value);

    ENGINE_METHODS(BossControll, Behaviour, ENGINE_METHOD(BossControll, HitPlayer),
                   ENGINE_METHOD(BossControll, DestroyEnemy))
    std::string ClassName() const override { return "BossControll"; }

  protected:
    void Start() override;
    void Update() override;

  private:
    bool HasKind(BossType kind) const { return _enemy_key == kind; }
    engine::GameObject* FindNearestSoldier(float limitSq, float* distSq);
    void ShowMark(engine::Vector3 point) const;
    engine::Vector3 LaunchPoint() const;
};
