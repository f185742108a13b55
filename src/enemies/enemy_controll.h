// The behaviour of every common enemy: walks to the squad on the navigation mesh, bites the
// nearest soldier in reach, flinches when hit and on death drops coins and counts the kill.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "enemies/monster_buff_object_type.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "engine/resources/resources.h"
#include "services/effect_sound_type.h"

namespace engine {
class CapsuleCollider;
class Collider;
class CrowdAnimationPlayer;
class NavMeshAgent;
}  // namespace engine

class EnemyControll : public engine::Behaviour {
  public:
    // What the frame reads of every enemy comes first, so that it shares a few cache lines:
    // a crowd of hundreds is walked each frame.
    bool is_death = false;
    bool is_Repel = false;
    bool is_hit = false;
    bool IsPropSlowdown = false;
    float _delay_attack = 0;
    float _hit_time = 0;
    float _sound_time = 3;
    float SlowUsedTime = 0;
    float SlowContinueTime = 0;
    float _repel_pro = 0;
    engine::Ref<engine::NavMeshAgent> _mesh_agent;
    engine::Ref<engine::GameObject> _target_obj;
    std::map<MonsterBuffObjectType, engine::Ref<engine::GameObject>> all_buff;
    std::vector<engine::Ref<engine::Collider>> Targets;
    int _enemy_id = 0;
    int64_t enemy_hp = 10;
    float _min_speed = 0.5f;
    float _max_speed = 2.5f;
    float _attack_range = 2;
    float _track_range = 5;
    int _attack = 1;
    float _attack_rate = 2;
    engine::Ref<engine::CrowdAnimationPlayer> _enemy_animator;
    engine::Vector3 _repel_point;
    engine::Vector3 _repel_startPoint;
    engine::Ref<engine::CapsuleCollider> _cap_col;
    bool is_Track = false;
    engine::PrefabRef _death_boom_effect;
    engine::PrefabRef _hit_enemy;
    bool is_surplus = false;
    std::string _run_motion_name = "Run";
    float orginMax_speed = 0;
    float orginmin_speed = 0;

    // Stats of monster `_id` scaled by the level.
    void SetData(int _id, int _stage_level);
    // Stats of monster `_id` times the challenge multiples, with no level curve.
    void SetChallengeData(int _id, float _hp_scale, float _attack_scale);
    void EnemyHit(int64_t _number);
    void EnemyRepel();
    void EnemyDeath();
    // Adds the screen-edge tip once.
    void AddTrackSign();
    void DestroyEnemy();
    engine::Vector3 RandomGoldPos(engine::Vector3 pos);
    void SlowDown(float SlowPercent);
    void SlowDown(float SlowPercent, float ContinueTime);
    void RestoreSpeed();
    // Starts the detection routine (called by name shortly after Start).
    void test();
    engine::Routine DetectionPlayer();

    // Level factors of attack and hit points, in single precision.
    static float AttackFactor(int level);
    static float HpFactor(int level);
    // The coin roll of a death, for enemies and bosses alike: a whole number from 1 up to but
    // not including 100; coins drop when the record's chance in percent is at least the roll,
    // so a chance of 100 always drops and 0 never.
    static int CoinChanceDraw();
    // The double draw that thins the crowd's growls, bite and run sounds: with n enemies in the
    // scene, k from 0 up to but not including n - 1, then m from 0 up to but not including
    // k - 1 (an empty range gives 0). A sound plays when m is at most 9, so it always plays
    // with 11 or fewer enemies and rarely in a large crowd.
    static int CrowdSoundDraw();
    // The death sound's draw: from 0 up to but not including n - 1 with n enemies in the scene;
    // the sound plays when it is at most 14.
    static int DeathSoundDraw();

    ENGINE_METHODS(EnemyControll, Behaviour, ENGINE_METHOD(EnemyControll, test),
                   ENGINE_METHOD(EnemyControll, DestroyEnemy))
    std::string ClassName() const override { return "EnemyControll"; }

  protected:
    void Start() override;
    void Update() override;

  private:
    void ShowBlood();
    void PlayOwnSound(EffectSoundType sound);
    bool subscribed_ = false;
};
