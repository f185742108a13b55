// A lingering damage zone: while it lasts, every 0.2 s it hurts the living soldiers inside it
// and slows them to 60 % for a second.
#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

class TrailDamageCheckCatch : public engine::Behaviour {
  public:
    float m_DamageTime = 0.2f;
    float m_DamageRadius = 1.5f;
    int64_t m_Damage = 0;
    float m_Duration = 0;
    float m_LastDamageTime = 0;

    // `decreaseSpeed` is accepted for the callers' sake; the slow of a tick is fixed.
    void Init(float duration, int64_t damage, float damageRadius, float decreaseSpeed);

    std::string ClassName() const override { return "TrailDamageCheckCatch"; }

  protected:
    void FixedUpdate() override;

  private:
    bool ended_ = false;
};
