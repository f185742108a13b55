// A value between `MinValue` and `MaxValue` (whole numbers when `WholeNumbers`), set by code or
// by pressing and dragging along the slider's rectangle in its `Direction`. Every change of
// the value calls the `OnValueChanged` handlers; a value set outside the range is clamped.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Slider : public Selectable {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float Value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float MinValue() const { return min_; }
    void SetMinValue(float v);
    float MaxValue() const { return max_; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool v);
    // The value as a fraction 0..1 of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d) { direction_ = d; }
    Event<float>& OnValueChanged() { return onValueChanged_; }

    bool TakesPointerEvent(EventTriggerType type) const override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

  private:
    void Set(float v, bool notify);
    void FollowPointer(const PointerEventData& data);
    float value_ = 0, min_ = 0, max_ = 1;
    bool whole_ = false;
    Direction direction_ = Direction::LeftToRight;
    Event<float> onValueChanged_;
};

}  // namespace engine
