// A boss's lobbed venom bomb: a bomb on a longer arc whose blast also halves the soldiers' speed
// for 10 s.
#pragma once

#include "enemies/boss_boom_weapon.h"

class BossVenomWeapon : public BossBoomWeapon {
  public:
    static constexpr int kPathPoints = 50;

    std::string ClassName() const override { return "BossVenomWeapon"; }

  protected:
    int PathPoints() const override { return kPathPoints; }
    void OnBlastHit(PlayerControll* soldier) override;
};
