// A projectile that shows a hit effect on an enemy not already reeling, without damage.
#pragma once

#include "battle/straight_bullet.h"

class FirebatWeapon : public HitEffectBullet {
  public:
    FirebatWeapon() : HitEffectBullet(5, 30) {}

    void OnTriggerEnter(engine::Collider* other) override;
    std::string ClassName() const override { return "FirebatWeapon"; }
};
