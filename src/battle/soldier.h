// A squad member's place in the formation: computes its slot around the captain and moves its
// walker's target there every frame.
#pragma once

#include "battle/formation_type.h"
#include "battle/soldier_delegates.h"
#include "engine/core/behaviour.h"
#include "engine/math/quaternion.h"

class SoldierMove;

class Soldier : public engine::Behaviour {
  public:
    IntDelegate _getSoldierCount;
    Ve3Delegate _getCaptainTarget;
    Ve3Delegate _getCaptainPosition;
    Ve3Delegate _getCaptainDir;
    FormationType _formationType = FormationType::Will;
    int _index = 0;
    bool _isCaptain = false;
    engine::Ref<SoldierMove> _move;
    engine::Vector3 _targetPosition;
    engine::Vector3 _offset;
    float _space = 2;

    // Called once by the squad right after creation, with the member's list index.
    void Init(int id);
    void HandleOnFormationChange(FormationType ftype);
    void HandleOnTargetPositionChange();
    void UpdatePosition();
    // A turn about the up axis by minus the unsigned angle between the captain's facing and +x.
    engine::Quaternion GetAngleAxis() const;

    std::string ClassName() const override { return "Soldier"; }

  protected:
    void Update() override;
};
