// The flamethrower: a continuous flame cone lit while it shoots.
#pragma once

#include "battle/flame_projector.h"
#include "battle/soldier_base.h"

class FirebatSoldier : public SoldierBase {
  public:
    // Object that carries the FlameProjector. Start reads it once, so it has to be set before
    // then.
    engine::Ref<engine::GameObject> _Launch_point;
    engine::PrefabRef _Launch_Bullet;
    // Empty when the launch point is missing or has no projector; starting then still sets
    // is_launch and plays the sound, but no flame burns.
    engine::Ref<FlameProjector> _flame_pro;

    void Shooting(engine::GameObject* _obj) override;
    void StartShooting() override;
    void StopShooting() override;
    void SetSoldierAnimator(SoldierState _state) override;
    void SetSoldierParachuteAnimation(const std::string& AnimationName) override;
    void SetWeaponData(DataStruct::WeaponStruct _weapon_data) override;

    std::string ClassName() const override { return "FirebatSoldier"; }

  protected:
    void Awake() override;
    void Start() override;
};
