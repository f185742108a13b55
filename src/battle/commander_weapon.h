// The commander's bullet: damages the first enemy it touches and is gone.
#pragma once

#include "battle/straight_bullet.h"

class CommanderWeapon : public StraightBullet {
  public:
    CommanderWeapon() : StraightBullet(5, 30) {}
    void SetWeaponData(DataStruct::WeaponStruct _data);
    void OnTriggerEnter(engine::Collider* other) override;
    std::string ClassName() const override { return "CommanderWeapon"; }
};
