#include "enemies/timed_attack_event.h"

// The size is read from marks_, which is declared before fired_ and so is already filled; the
// parameter has been moved from.
TimedAttackEvent::TimedAttackEvent(std::vector<Mark> marks, Call onEnter)
    : marks_(std::move(marks)), onEnter_(onEnter), fired_(marks_.size(), false) {}

void TimedAttackEvent::OnStateEnter(engine::Animator* animator,
                                    const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    AttackEvent::OnStateEnter(animator, stateInfo, layerIndex);
    // Clearing the flags lets the marks fire again on the next pass.
    fired_.assign(marks_.size(), false);
    if (onEnter_) onEnter_(animator);
}

void TimedAttackEvent::OnStateUpdate(engine::Animator* animator,
                                     const engine::AnimatorStateInfo& stateInfo, int) {
    for (size_t i = 0; i < marks_.size(); ++i) {
        // One long step can pass several marks; they then fire together, in list order.
        if (fired_[i] || !(stateInfo.normalizedTime > marks_[i].after)) continue;
        fired_[i] = true;
        marks_[i].call(animator);
    }
}
