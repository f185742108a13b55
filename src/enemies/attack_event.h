// The hook on a boss's attack state: while the attack animation plays the boss stands and
// makes no new attack decision.
#pragma once

#include "engine/anim/state_hook.h"

class AttackEvent : public engine::StateHook {
  public:
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};
