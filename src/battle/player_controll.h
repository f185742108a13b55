// The battle controller on every squad member's soldier object: makes the role's model, moves
// and turns it, picks the animation, searches the nearest enemy every 0.5 s and shoots, takes
// hits and dies; also the stats, merging, healing, landing and rescue of the member.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/soldier_state.h"
#include "data/buff_struct.h"
#include "data/role_type.h"
#include "data/roles_struct.h"
#include "data/weapon_struct.h"
#include "data/weapon_type.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/input/follow_camera.h"
#include "engine/input/joystick.h"
#include "engine/resources/resources.h"

namespace engine {
class Collider;
class AudioSource;
}  // namespace engine
class Soldier;
class SoldierBase;
class SoldierMove;
class ItemBoxRole;

class PlayerControll : public engine::Behaviour {
  public:
    enum class PlayerBuffObjectType { None = 0, strengthen = 1 };

    float MoveRtateSpeed = 5;
    engine::Ref<engine::Joystick> joystick;
    std::vector<engine::Ref<engine::Collider>> Targets;
    engine::PrefabRef _player_obj;
    engine::Ref<engine::GameObject> _player;
    engine::Ref<Soldier> _player_soldier;
    bool is_atk_traget = false;
    engine::Ref<engine::Transform> _look_target;
    engine::Ref<SoldierMove> _move_target;
    float _move_speed = 10;
    engine::Ref<SoldierBase> _soldier_base;
    float _stop_time = 2;
    bool stop_shooting = false;
    bool IsLanding = false;
    bool IsLandingOver = true;
    engine::Vector3 LandingTargetPos;
    DataStruct::RoleType _role_type = DataStruct::RoleType::NONE;
    DataStruct::WeaponType _weapon_type{};
    float _hp = 1;
    float Max_HP = 10;
    float _atk_range = 10;
    DataStruct::RolesStruct _role_data;
    DataStruct::WeaponStruct _weapon_data;
    int CurrentRoleStartLevel = 1;
    engine::Ref<PlayerControll> TheSameRoleTypeObject;
    bool IsUpdateDistance = false;
    std::vector<engine::Ref<PlayerControll>> theSameTypeRole;
    std::vector<DataStruct::BuffStruct> _buff_list;
    bool is_Treatment = false;
    bool is_UpAttack = false;
    bool is_show_buff_range = false;
    float _target_angle = 0;
    float _role_angle = 0;
    float _angle_pro = 0;
    engine::PrefabRef _star_two;
    engine::PrefabRef _star_three;
    engine::Ref<engine::GameObject> _star_obj;
    bool is_join_team = true;
    float _down_speed_time = 10;
    bool _is_down_speed = false;
    std::map<PlayerBuffObjectType, engine::Ref<engine::GameObject>> all_buff;
    engine::Ref<ItemBoxRole> _item_box_role;
    bool _is_no_attack = false;
    engine::Ref<engine::GameObject> _no_attack_effect;
    engine::Ref<engine::GameObject> _ws_effect;

    // Called by enemies, bosses and crates.
    void PlayerHit(int _number);
    void DownSpeed();
    void DownRoleSpeed(float _pro, float _time);
    float GetMaxHp() const { return Max_HP; }
    void UpdateBuff();

    // Called by the squad.
    void SetModel(DataStruct::RoleType _role_id);
    void AddBuff(DataStruct::BuffStruct _buff);
    void ClearBuff();
    void SetIsLanding(bool IsOrNo);
    void SetNoAttackState();
    void ChangePlaySound();
    void ShowMoveTip();
    void HideMoveTip();

    // Own operations.
    void StartShooting();
    void StopShooting();
    void PlaySoldierAnimator(SoldierState state);
    void PlaySoldierParachuteAnimation(const std::string& name);
    float GetPlayerAngle() const;
    void PlayerDie();
    void RecoverySpeed();
    void DestoryParachute();

    // Growth and buffs.
    float GetNumberByType(float _original, DataStruct::BuffType _type, int _add_type) const;
    void StartStrengthen();
    void LandingRoleTypeDetection();
    void DelayTesting();
    void ShowComposeStar(int _star_number);
    bool IsTreatment() const;
    bool IsAttackBUFF() const;
    bool IsMaxHp() const { return !(_hp < Max_HP); }
    void ShowHPAddEffect();
    void CloseHPAddEffect();

    // Role sounds: the four sounds of each role start at 31 + 4 x (role - 1).
    static int GetSoundName(DataStruct::RoleType _role_type, int _music_type);
    static void PlayJoinSound(DataStruct::RoleType _role_type, int _music_type);
    static void PlayRoleMusic(DataStruct::RoleType _role_type, int _music_type,
                              engine::AudioSource* source);
    std::string GetWeaponMeshName(DataStruct::RoleType _type) const;

    std::string ClassName() const override { return "PlayerControll"; }
    ENGINE_METHODS(PlayerControll, Behaviour, ENGINE_METHOD(PlayerControll, StartShooting),
                   ENGINE_METHOD(PlayerControll, RecoverySpeed),
                   ENGINE_METHOD(PlayerControll, DestoryParachute),
                   ENGINE_METHOD(PlayerControll, LandingRoleTypeDetection))

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Routine DetectionEnemy();
    engine::Routine TreatmentRole();
    void SearchTarget();
    void LandingStep();
    void JoiningStep();
    // Answers false when the update ends for this frame.
    bool MergingStep();
    void BuffEffectsStep();
    void StopHealing();
    void ApplySpeed(float speed);
    // Puts the health bar on the current maximum and hit points.
    void SyncBlood();

    float slow_factor_ = 1;  // the running slow-down's share of the speed
    // The battle screen's boosts, kept apart from the table rows so recomputations keep them.
    float boost_attack_ = 1;
    float boost_hp_ = 1;
    float boost_rate_ = 1;
};
