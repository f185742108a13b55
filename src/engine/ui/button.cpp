/*
 * Claims clicks even while the button is not interactable, then drops them without calling the
 * handlers.
 */
#include "engine/ui/button.h"

namespace engine {

bool Button::TakesPointerEvent(EventTriggerType type) const {
    return type == EventTriggerType::PointerClick || Selectable::TakesPointerEvent(type);
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick_.Invoke();
}

}  // namespace engine
