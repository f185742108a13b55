// The sniper: one piercing bullet per volley, the first after one interval.
#pragma once

#include "battle/soldier_base.h"

// The base's WaitFirst pattern paces the shots.
class SniperSoldier : public SoldierBase {
  public:
    // When unset, bullets leave from the soldier's own transform.
    engine::Ref<engine::GameObject> _Launch_point;
    // Takes the weapon record through a SniperWeapon on its root object.
    engine::PrefabRef _Launch_Bullet;

    void Shooting(engine::GameObject* _obj) override;
    void StartShooting() override;
    void StopShooting() override;
    void SetSoldierAnimator(SoldierState _state) override;
    void SetSoldierParachuteAnimation(const std::string& AnimationName) override;
    void SetWeaponData(DataStruct::WeaponStruct _weapon_data) override;

    std::string ClassName() const override { return "SniperSoldier"; }

  protected:
    void Awake() override;
};
