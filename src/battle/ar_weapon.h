// The rifle bullet: damages the first enemy it touches and is gone.
#pragma once

#include "battle/straight_bullet.h"

class ARweapon : public StraightBullet {
  public:
    ARweapon() : StraightBullet(10, 10) {}
    void SetWeaponData(DataStruct::WeaponStruct _data);
    void OnTriggerEnter(engine::Collider* other) override;
    std::string ClassName() const override { return "ARweapon"; }
};
