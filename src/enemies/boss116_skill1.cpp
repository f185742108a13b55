/*
 * Passes the entry and exit of an animator state on to the Boss116 found from the animator through
 * its parents; with no animator or no such boss, both calls do nothing.
 */
#include "enemies/boss116_skill1.h"

#include "enemies/boss116.h"
#include "engine/anim/animator.h"

namespace {
Boss116* BossOf(engine::Animator* animator) {
    return animator ? animator->GetComponentInParent<Boss116>() : nullptr;
}
}  // namespace

void Boss116Skill1::OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo&,
                                 int) {
    if (Boss116* boss = BossOf(animator)) boss->Skill_01_Start();
}

void Boss116Skill1::OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo&, int) {
    if (Boss116* boss = BossOf(animator)) boss->Skill_01_End();
}
