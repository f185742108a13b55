// Boss 116's shell: a lobbed bomb whose explosion effect shows at the aim point for 3 s while
// its blast is centred on where the shell ends, just short of it.
#pragma once

#include "enemies/boss_boom_weapon.h"

class Boss116Weapon : public BossBoomWeapon {
  public:
    // A smaller blast than the common bomb's until the boss gives the shell its own.
    Boss116Weapon() { _weapon_boom = 3; }

    std::string ClassName() const override { return "Boss116Weapon"; }

  protected:
    void ShowBurst(engine::Vector3 at) override;
};
