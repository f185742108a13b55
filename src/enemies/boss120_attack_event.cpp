/*
 * Passes three moments of the melee attack on to the Boss120 found from the animator, which keeps
 * the flags that let each effect play once.
 */
#include "enemies/boss120_attack_event.h"

#include "enemies/boss120.h"
#include "engine/anim/animator.h"

namespace {
// Null when no Boss120 is found; each callback checks for that.
Boss120* BossOf(engine::Animator* animator) {
    return animator->GetComponentInParent<Boss120>();
}
}  // namespace

Boss120AttackEvent::Boss120AttackEvent()
    : TimedAttackEvent({{0.3f,
                         [](engine::Animator* a) {
                             if (Boss120* b = BossOf(a)) b->ShowEffectAttack1();
                         }},
                        {0.7f,
                         [](engine::Animator* a) {
                             if (Boss120* b = BossOf(a)) b->ShowEffectAttack2();
                         }}},
                       [](engine::Animator* a) {
                           if (Boss120* b = BossOf(a)) b->InitShowEffectAttack();
                       }) {}
