// Boss 9: lobs a venom bomb that damages the soldiers it bursts on and halves their speed.
#pragma once

#include "enemies/boss_skill_thrower.h"

class Boss9 : public BossSkillThrower {
  public:
    void SetBossData(int _id, int _boss_level) override;
    void ThrowingVenomBombs();

    std::string ClassName() const override { return "Boss9"; }

  protected:
    void Throw() override { ThrowingVenomBombs(); }
};
