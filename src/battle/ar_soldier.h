// The rifleman: volleys of straight bullets started from a small scatter round the muzzle.
#pragma once

#include "battle/soldier_base.h"

class ARSoldier : public SoldierBase {
  public:
    engine::Ref<engine::GameObject> _Launch_point;
    engine::PrefabRef _Launch_Bullet;
    int _bullet_number = 1;

    void Shooting(engine::GameObject* _obj) override;
    void StartShooting() override;
    void StopShooting() override;
    void SetSoldierAnimator(SoldierState _state) override;
    void SetSoldierParachuteAnimation(const std::string& AnimationName) override;
    void SetWeaponData(DataStruct::WeaponStruct _weapon_data) override;

    std::string ClassName() const override { return "ARSoldier"; }

  protected:
    void Awake() override;
};
