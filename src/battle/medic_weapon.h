// A projectile that vanishes on its first enemy, without damage.
#pragma once

#include "battle/straight_bullet.h"

class MedicWeapon : public HitEffectBullet {
  public:
    MedicWeapon() : HitEffectBullet(5, 30) {}

    void OnTriggerEnter(engine::Collider* other) override;
    std::string ClassName() const override { return "MedicWeapon"; }
};
