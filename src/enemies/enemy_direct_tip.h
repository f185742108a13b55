// A marker on the screen edge pointing at its object while the object is off screen: an
// arrow for the last enemies, a head icon for a rescue soldier, an air-drop icon.
#pragma once

#include "data/role_type.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class EnemyDirectTip : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> enemyDirectUI;
    bool is_Open = false;
    bool is_boss = false;
    int _type = 1;  // 1 arrow, 2 role head icon, 3 air-drop icon
    DataStruct::RoleType roleType = DataStruct::RoleType::NONE;

    void InitDirectTip();
    engine::GameObject* CloneRoleIcon(DataStruct::RoleType m_type);
    engine::GameObject* CloneAirDrop();
    void CheckUpInSight();
    void DestroyDirect();

    std::string ClassName() const override { return "EnemyDirectTip"; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
