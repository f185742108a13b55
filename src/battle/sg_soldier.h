// The shotgunner: a fan of pellet shots spread evenly round the soldier's heading.
#pragma once

#include "battle/soldier_base.h"

// The base paces the volleys; this class supplies the shots.
class SGSoldier : public SoldierBase {
  public:
    // When unset, shots leave from the soldier's own transform.
    engine::Ref<engine::GameObject> _Launch_point;
    engine::PrefabRef _Launch_Bullet;
    // Full width of the fan in degrees, half to each side.
    float Range = 90;
    // Cut to a whole number when fired.
    float BulletCount_LinerCount = 3;

    void Shooting(engine::GameObject* _obj) override;
    void StartShooting() override;
    void StopShooting() override;
    void SetSoldierAnimator(SoldierState _state) override;
    void SetSoldierParachuteAnimation(const std::string& AnimationName) override;
    void SetWeaponData(DataStruct::WeaponStruct _weapon_data) override;

    std::string ClassName() const override { return "SGSoldier"; }

  protected:
    void Awake() override;
    void Start() override;
};
