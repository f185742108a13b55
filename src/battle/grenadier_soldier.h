// The grenadier: lobbed grenades onto enemies round its target.
#pragma once

#include <vector>

#include "battle/soldier_base.h"

class GrenadierSoldier : public SoldierBase {
  public:
    engine::Ref<engine::GameObject> _Launch_point;
    engine::PrefabRef _Launch_Bullet;
    int _bullet_number = 1;

    // The enemies of one volley: round the current target, at most `_bullet_number`.
    std::vector<engine::GameObject*> GetTargetList();
    void Shooting(engine::GameObject* _obj) override;
    void StartShooting() override;
    void StopShooting() override;
    void SetSoldierAnimator(SoldierState _state) override;
    void SetSoldierParachuteAnimation(const std::string& AnimationName) override;
    void SetWeaponData(DataStruct::WeaponStruct _weapon_data) override;

    std::string ClassName() const override { return "GrenadierSoldier"; }

  protected:
    void Awake() override;
};
