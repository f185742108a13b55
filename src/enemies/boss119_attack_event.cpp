/*
 * Starts the melee effect at 0.5 of the attack, provided a Boss119 is found on or above the
 * animator.
 */
#include "enemies/boss119_attack_event.h"

#include "enemies/boss119.h"
#include "engine/anim/animator.h"

Boss119AttackEvent::Boss119AttackEvent()
    : TimedAttackEvent({{0.5f, [](engine::Animator* animator) {
                             if (auto* boss = animator->GetComponentInParent<Boss119>())
                                 boss->ShowAttackEffect();
                         }}}) {}
