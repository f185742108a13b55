/*
 * Keeps RoleControl's is_change_weapon true from the state's entry to its exit, and on entry has
 * the model's WeaonRefrence update the current weapon. The flag is cleared only on exit, so the
 * two hooks must stay paired.
 */
#include "lobby/chanage_weapon.h"

#include "battle/weaon_refrence.h"
#include "engine/anim/animator.h"
#include "lobby/role_control.h"

void ChanageWeapon::OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo&,
                                 int) {
    if (RoleControl* panel = RoleControl::_RoleControl.Get()) panel->is_change_weapon = true;
    if (auto* w = animator ? animator->GetComponent<WeaonRefrence>() : nullptr)
        w->updateCurRoleWeapon();
}

void ChanageWeapon::OnStateExit(engine::Animator*, const engine::AnimatorStateInfo&, int) {
    if (RoleControl* panel = RoleControl::_RoleControl.Get()) panel->is_change_weapon = false;
}
