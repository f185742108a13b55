// Boss 8: marks a soldier's place on the ground and lobs a bomb onto the mark.
#pragma once

#include "enemies/boss_skill_thrower.h"

class Boss8 : public BossSkillThrower {
  public:
    engine::Vector3 _skill_target_point;

    void SetBossData(int _id, int _boss_level) override;
    void ShowAttackRange();
    void ThrowingBombs();

    std::string ClassName() const override { return "Boss8"; }

  protected:
    void Throw() override { ThrowingBombs(); }
    void SkillStarted() override { ShowAttackRange(); }
};
