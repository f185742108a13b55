/*
 * Brackets a boss's attack state: entering it calls StartAttackPlayer and leaving it calls
 * EndAttackPlayer on the boss found through the animator's parents. Without an animator or boss,
 * nothing happens.
 */
#include "enemies/attack_event.h"

#include "enemies/boss_base_class.h"
#include "engine/anim/animator.h"

namespace {
BossBaseClass* BossOf(engine::Animator* animator) {
    return animator ? animator->GetComponentInParent<BossBaseClass>() : nullptr;
}
}  // namespace

void AttackEvent::OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo&, int) {
    if (BossBaseClass* boss = BossOf(animator)) boss->StartAttackPlayer();
}

void AttackEvent::OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo&, int) {
    if (BossBaseClass* boss = BossOf(animator)) boss->EndAttackPlayer();
}
