// Attached to the weapon-swap state of a role model's animator: the new weapon shows during the
// swap, and the role panel knows the swap runs while the state plays.
#pragma once

#include "engine/anim/state_hook.h"

class ChanageWeapon : public engine::StateHook {
  public:
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                      int layer) override;
    void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                     int layer) override;
};
