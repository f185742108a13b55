// The sniper's bullet: passes through enemies, damaging each, until its hits are used up.
#pragma once

#include "battle/straight_bullet.h"

class SniperWeapon : public StraightBullet {
  public:
    int _pierceThrough = 5;
    SniperWeapon() : StraightBullet(5, 30) {}
    void SetWeaponData(DataStruct::WeaponStruct _data);
    void OnTriggerEnter(engine::Collider* other) override;
    std::string ClassName() const override { return "SniperWeapon"; }
};
