// The squad of the battle scene: loads the soldier templates, builds the squad from the
// player's roles around a captain, announces formations, switches captains, adds soldiers who
// parachute in, shares the role buffs and leads into the defeat screen when the squad falls.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/soldier_delegates.h"
#include "data/buff_struct.h"
#include "data/role_type.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/input/follow_camera.h"
#include "engine/input/joystick.h"
#include "engine/resources/resources.h"

// Forward declarations are enough here, as the header names both types just through references and
// pointers; code that uses their members needs the full headers.
class Soldier;
class PlayerControll;

class SoldierMgr : public engine::Behaviour {
  public:
    using Delegate_start_strengthen = engine::Event<>;

    // The shared way to the squad for other battle code. It can be empty, so the stage code tests
    // it before each use and counts zero survivors without a squad.
    static engine::Ref<SoldierMgr> _Instance;

    VoidDelegateFormation _onFormationChange;
    VoidDelegate _onTargetPositionChange;
    int _col = 3;
    engine::PrefabRef _soliderGameObject;
    // May be empty. The stage code asks the captain's PlayerControll for its joystick first and
    // falls back to SceneJoystick when that gives none.
    engine::Ref<Soldier> _captain;
    std::vector<engine::Ref<Soldier>> _soldiers;
    // Display names in a fixed order: random places, single file, square, matrix and tortoise. The
    // count is part of the type, so a sixth name also needs a larger array.
    std::array<std::string, 5> _formationName{"随机站位", "一字长蛇", "方阵", "矩阵", "龟甲阵"};
    std::vector<engine::PrefabRef> _player_obj_list;
    engine::Ref<engine::Transform> _BirthPoint;
    bool is_game_fail = false;
    bool is_start_strengthen = false;
    Delegate_start_strengthen StartStrengthenDel;
    int StrengthenType = 0;
    float StrengthenPercent = 0.1f;
    engine::PrefabRef StrengthenParticle;

    void Init();
    void InitRole();
    void InitScene();
    void AddPlayer(DataStruct::RoleType _type);
    void AddLandingPlayer(DataStruct::RoleType _type, engine::Vector3 LandingPos, bool _is_attack);
    void SwitchRole();
    void DieCaptain();
    void DiePlayer(engine::GameObject* _obj);
    void GameOverFail();
    void UpdateTeamBuff();
    void ClearTeamBuff();
    void AddTeamBuff(const DataStruct::BuffStruct& _buff, DataStruct::RoleType _type);
    void StartStrengthen(int strengthen_type, float strengthen_percent);
    std::vector<PlayerControll*> DetectionRoleType(DataStruct::RoleType _type) const;
    // Decides how an ordinary stage ends: zero or less is a defeat, while each survivor of a win
    // adds 80 to the score, so 3 survivors give 240.
    int GetSurvivorsNumber() const;
    bool Is_ShowHPAddEffect() const;
    void SetRoleIconState();
    void SetTarget();

    int HandleOnGetSoldierCount() const;
    engine::Vector3 HandleOnGetCaptainPosition() const;
    engine::Vector3 HandleOnGetCaptainDir() const;
    engine::Vector3 HandleOnGetCaptainTarget() const;

    // The scene's single joystick, found when the squad wakes.
    engine::Joystick* SceneJoystick() const { return joystick_.Get(); }

    std::string ClassName() const override { return "SoldierMgr"; }
    ENGINE_METHODS(SoldierMgr, Behaviour, ENGINE_METHOD(SoldierMgr, GameOverFail))

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Routine InitPlayerObj();
    engine::GameObject* MakeMember(DataStruct::RoleType type, engine::Vector3 at, bool landing);
    void Subscribe(Soldier* s);
    void Unsubscribe(Soldier* s);
    void MakeCaptain(Soldier* s, bool switched, bool afterDeath);
    void ReIndex();

    engine::Ref<engine::Joystick> joystick_;
    // Ties one soldier to a handle for each of the two squad delegates, formation and target; both
    // handles start at zero.
    struct Subscription {
        engine::Ref<Soldier> soldier;
        uint64_t formation = 0;
        uint64_t target = 0;
    };
    std::vector<Subscription> subscriptions_;
};
