// The ears of the scene: a sound counts as heard while at least one enabled listener is in an
// active object. The captain carries one that the squad switches on and off.
#pragma once

#include "engine/core/behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
  public:
    // Enabled listeners in active objects.
    static int ActiveCount();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
