// A handle to a running tween or sequence: an index and a generation, so a handle to a tween
// that has ended never answers for a newer tween in the same slot. Options are set on the
// handle right after the tween is made (before its first step); `Tweens` makes tweens.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/ease.h"

namespace engine {

class Object;

class Tween {
  public:
    Tween() = default;

    // Running: made, not yet completed, killed or ended by the loss of its target.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    Tween& SetEase(Ease ease);
    // Seconds before the tween starts; its start values are read when the delay is over.
    Tween& SetDelay(float seconds);
    // True: steps on real time, also while game time is stopped. False (default): game time.
    Tween& SetUnscaledTime(bool unscaled = true);
    // The end value is an offset from the start value instead of an absolute value.
    Tween& SetRelative(bool relative = true);
    // Values are rounded to whole numbers at every step.
    Tween& SetSnapping(bool snapping = true);
    // Binds the tween to an object: it ends (without callbacks) once the object is destroyed,
    // and `Tweens::Kill` by that object finds it. Transform and fade tweens are bound to their
    // target already.
    Tween& SetTarget(Object* target);
    // Called once when the tween reaches its end (not when it is killed or loses its target).
    Tween& OnComplete(std::function<void()> callback);
    // Called after every step that changed the values.
    Tween& OnUpdate(std::function<void()> callback);

    // Ends the tween now; with `complete` it first jumps to its end, running what is left of
    // its callbacks. A tween inside a sequence is controlled by its sequence: killing it alone
    // is refused.
    void Kill(bool complete = false);

    // Seconds of the tween (delay excluded; a sequence: its whole timeline).
    float Duration() const;

    uint32_t Index() const { return index_; }
    uint32_t Generation() const { return generation_; }
    bool operator==(const Tween& o) const = default;

  protected:
    friend class TweenSystem;
    Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
