// Base of the hooks that controller assets attach to states by class name: called when the
// state is entered, once every animator step while it plays, and when it is left. Each
// animator owns its own instances.
#pragma once

#include <string>

#include "engine/anim/animator_state_info.h"

namespace engine {

class Animator;

class StateHook {
  public:
    virtual ~StateHook() = default;

    virtual void OnStateEnter(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                              int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                               int /*layerIndex*/) {}
    virtual void OnStateExit(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                             int /*layerIndex*/) {}

    // The name it was registered under (shown in logs).
    const std::string& HookName() const { return hookName_; }

  private:
    friend class StateHookRegistry;
    std::string hookName_;
};

}  // namespace engine
