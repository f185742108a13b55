/*
 * Hands the base class one timed entry, which looks for the boss from the animator and does
 * nothing without one.
 */
#include "enemies/boss121_attack_event.h"

#include "enemies/boss121.h"
#include "engine/anim/animator.h"

Boss121AttackEvent::Boss121AttackEvent()
    : TimedAttackEvent({{0.3f, [](engine::Animator* animator) {
                             if (auto* boss = animator->GetComponentInParent<Boss121>())
                                 boss->ShowAttackEffect();
                         }}}) {}
