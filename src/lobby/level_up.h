// Attached to the level-up state of a role model's animator: the role panel knows the level-up
// animation runs while the state plays.
#pragma once

#include "engine/anim/state_hook.h"

class LevelUp : public engine::StateHook {
  public:
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                      int layer) override;
    void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                     int layer) override;
};
