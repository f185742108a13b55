// The boss without skills: chases, strikes and dies by the base's rules.
#pragma once

#include "enemies/boss_base_class.h"

class BossCommon : public BossBaseClass {
  public:
    engine::Routine DetectionPlayer();

    std::string ClassName() const override { return "BossCommon"; }

  protected:
    void Start() override;
    void Update() override;
};
