/*
 * Keeps a clamped, optionally stepped position and turns a drag along the bar into a new one. Code
 * and pointer changes both go through Set, which drops a value equal to the current one; that ends
 * the echo between a bar and whatever it is linked to.
 */
#include "engine/ui/scrollbar.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

void Scrollbar::Set(float v, bool notify) {
    v = Mathf::Clamp01(v);
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. The test above 1 also keeps the divisor from
    // being zero.
    if (steps_ > 1) v = std::round(v * (steps_ - 1)) / (steps_ - 1);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged_.Invoke(v);
}

void Scrollbar::SetSize(float s) {
    size_ = Mathf::Clamp01(s);
}

void Scrollbar::SetNumberOfSteps(int n) {
    steps_ = n < 0 ? 0 : n;
    // Snaps the current value to the new stops, notifying if that moves it.
    Set(value_, true);
}

bool Scrollbar::TakesPointerEvent(EventTriggerType type) const {
    return type == EventTriggerType::BeginDrag || type == EventTriggerType::Drag ||
           Selectable::TakesPointerEvent(type);
}

void Scrollbar::FollowPointer(const PointerEventData& data) {
    float u, v;
    if (!IsInteractable() || !LocalPoint(data, u, v)) return;
    float along = 0;
    switch (direction_) {
        case Direction::LeftToRight:
            along = u;
            break;
        case Direction::RightToLeft:
            along = 1 - u;
            break;
        case Direction::BottomToTop:
            along = v;
            break;
        case Direction::TopToBottom:
            along = 1 - v;
            break;
    }
    // The handle's centre follows the pointer; it travels over the bar less its own length.
    float travel = 1 - size_;
    // A handle that fills the bar has nowhere to go, so the value stays. Otherwise, with size 0.2,
    // a pointer at 0.1 gives 0, at 0.5 gives 0.5 and at 0.9 gives 1.
    if (travel <= 0) return;
    SetValue((along - size_ * 0.5f) / travel);
}

}  // namespace engine
