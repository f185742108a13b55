/*
 * Sets the role panel's is_levelup while the animation state is active and, on leaving it, clears
 * the flag and hides uplevel_button_mask if there is one.
 */
#include "lobby/level_up.h"

#include "lobby/role_control.h"

void LevelUp::OnStateEnter(engine::Animator*, const engine::AnimatorStateInfo&, int) {
    if (RoleControl* panel = RoleControl::_RoleControl.Get()) panel->is_levelup = true;
}

void LevelUp::OnStateExit(engine::Animator*, const engine::AnimatorStateInfo&, int) {
    RoleControl* panel = RoleControl::_RoleControl.Get();
    if (!panel) return;
    panel->is_levelup = false;
    if (panel->uplevel_button_mask) panel->uplevel_button_mask->SetActive(false);
}
