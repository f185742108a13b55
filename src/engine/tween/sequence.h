// A handle to a sequence: tweens, pauses and callbacks placed on one timeline that runs as a
// single tween. Time left over when an element ends in the middle of a step goes on into the
// elements after it within the same step.
#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace engine {

class Sequence : public Tween {
  public:
    Sequence() = default;

    // Places a tween (or sequence) at the end of the timeline. The tween must be new: not yet
    // stepped and in no other sequence; otherwise it is refused and logged.
    Sequence& Append(Tween tween);
    // Places a tween at the start of the element appended or joined last.
    Sequence& Join(Tween tween);
    // A pause at the end of the timeline.
    Sequence& AppendInterval(float seconds);
    // A call at the end of the timeline.
    Sequence& AppendCallback(std::function<void()> callback);
    // A call at the start of the element appended or joined last.
    Sequence& JoinCallback(std::function<void()> callback);

  private:
    friend class TweenSystem;
    Sequence(uint32_t index, uint32_t generation) : Tween(index, generation) {}
};

}  // namespace engine
