// The dog robber: a three-second strike placed on its target.
#pragma once

#include "battle/soldier_base.h"

class DogrobberSoldier : public SoldierBase {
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

    std::string ClassName() const override { return "DogrobberSoldier"; }

  protected:
    void Awake() override;
};
