// An attack-state hook that does what `AttackEvent` does and, as the state's normalised time
// passes given marks, calls the boss's melee effects, each once per pass through the state.
// The bosses whose attack effects are timed to their animation each name their marks.
#pragma once

#include <vector>

#include "enemies/attack_event.h"

class TimedAttackEvent : public AttackEvent {
  public:
    // A call made on the animator whose state this is (the boss finds itself from it).
    using Call = void (*)(engine::Animator* animator);
    struct Mark {
        float after;  // normalised time the state must exceed
        Call call;
    };

    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;

  protected:
    // `onEnter` runs after the attack has begun, for bosses that reset their effects there.
    explicit TimedAttackEvent(std::vector<Mark> marks, Call onEnter = nullptr);

  private:
    std::vector<Mark> marks_;
    Call onEnter_;
    std::vector<bool> fired_;
};
