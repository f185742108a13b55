// The hook on boss 116's sweep state: times the sweep's effect from the state's start and
// takes it down when the state is left.
#pragma once

#include "engine/anim/state_hook.h"

class Boss116Skill1 : public engine::StateHook {
  public:
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};
