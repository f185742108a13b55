/*
 * Maps a pointer position along the rectangle to a value in the range and reports changes.
 * Pointer, normalized and direct changes all end in Set, which stores the value before notifying,
 * so a handler reads the new one.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

void Slider::Set(float v, bool notify) {
    // The limits may be given in reverse, for a slider that falls along its direction, so they are
    // sorted before clamping.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = Mathf::Clamp(v, lo, hi);
    if (whole_) v = std::round(v);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged_.Invoke(v);
}

// Clamps the value again at once, which may notify. Moving 0..1 with value 0 to 10..20, minimum
// first, passes through limits 10 and 1: the value becomes 1, then 10 once the maximum is set.
void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}
void Slider::SetWholeNumbers(bool v) {
    whole_ = v;
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    // An empty range has no fraction, so it reads 0.
    return min_ == max_ ? 0.0f : Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(t)));
}

bool Slider::TakesPointerEvent(EventTriggerType type) const {
    return type == EventTriggerType::Drag || Selectable::TakesPointerEvent(type);
}

void Slider::FollowPointer(const PointerEventData& data) {
    float u, v;
    if (!IsInteractable() || !LocalPoint(data, u, v)) return;
    switch (direction_) {
        case Direction::LeftToRight:
            SetNormalizedValue(u);
            break;
        case Direction::RightToLeft:
            SetNormalizedValue(1 - u);
            break;
        case Direction::BottomToTop:
            SetNormalizedValue(v);
            break;
        case Direction::TopToBottom:
            SetNormalizedValue(1 - v);
            break;
    }
}

// The press itself moves the value to the pointer, with no drag needed.
void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    FollowPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    FollowPointer(data);
}

}  // namespace engine
