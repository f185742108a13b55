// A projectile that deals 1 to a common enemy, with a hit effect.
#pragma once

#include "battle/straight_bullet.h"

class GrenadierWeapon : public HitEffectBullet {
  public:
    GrenadierWeapon() : HitEffectBullet(5, 30) {}

    void OnTriggerEnter(engine::Collider* other) override;
    std::string ClassName() const override { return "GrenadierWeapon"; }
};
