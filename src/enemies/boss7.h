// Boss 7: leaps onto its chase target along an arc and blasts every soldier near where it lands.
#pragma once

#include "enemies/boss_base_class.h"

class BossJump;

class Boss7 : public BossBaseClass {
  public:
    bool _is_used = false;
    float _skill_cd = 10;
    float _skill_attack_range = 5;
    float _skill_used_range = 10;
    float _used_time = 0;
    engine::Ref<BossJump> _boss_jump;

    void SetBossData(int _id, int _boss_level) override;
    void SetBossState(BossBaseState _state) override;
    void JumpEnemy();
    engine::Routine DetectionPlayer();

    std::string ClassName() const override { return "Boss7"; }

  protected:
    void Start() override;
    void Update() override;
};
