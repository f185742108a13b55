/*
 * Flips a stored state on a click and notifies only on a real change, after storing it, so toggles
 * that set each other settle.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    onValueChanged_.Invoke(on);
}

bool Toggle::TakesPointerEvent(EventTriggerType type) const {
    return type == EventTriggerType::PointerClick || Selectable::TakesPointerEvent(type);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
