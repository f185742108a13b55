// A scroll position 0..1 (`Value`; for a bottom-to-top bar 1 is the top) with a handle that
// covers `Size` of the bar. Set by code, by a linked scroll view, or by dragging along the bar.
// With `NumberOfSteps` above 1 the value snaps to that many evenly spaced stops. Every change
// calls the `OnValueChanged` handlers.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Scrollbar : public Selectable {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float Value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float Size() const { return size_; }
    void SetSize(float s);
    int NumberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int n);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d) { direction_ = d; }
    Event<float>& OnValueChanged() { return onValueChanged_; }

    bool TakesPointerEvent(EventTriggerType type) const override;
    void OnBeginDrag(PointerEventData& data) override { FollowPointer(data); }
    void OnDrag(PointerEventData& data) override { FollowPointer(data); }

  private:
    void Set(float v, bool notify);
    void FollowPointer(const PointerEventData& data);
    float value_ = 0, size_ = 0.2f;
    int steps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Event<float> onValueChanged_;
};

}  // namespace engine
