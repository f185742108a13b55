// Removes an effect object a set time after it starts (0 keeps it until its owner removes it).
#pragma once

#include "engine/core/behaviour.h"

class EffectLifetime : public engine::Behaviour {
  public:
    float life = 0;

    std::string ClassName() const override { return "EffectLifetime"; }

  protected:
    void Start() override;
};
