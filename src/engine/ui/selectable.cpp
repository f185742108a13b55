/*
 * Supplies what the controls share: the test for being usable, the pressed state, and the
 * pointer's place as fractions of the control's rectangle. Derived controls extend
 * TakesPointerEvent and check IsInteractable themselves before acting on an event.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetTransform());
}

bool Selectable::TakesPointerEvent(EventTriggerType type) const {
    return type == EventTriggerType::PointerDown || type == EventTriggerType::PointerUp;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

// Clears without asking whether the control is usable, so one disabled during a press does not
// stay pressed.
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

bool Selectable::LocalPoint(const PointerEventData& data, float& u, float& v) const {
    RectTransform* rt = RectTransform::Of(GetTransform());
    Vector2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                   rt, data.position, RectTransformUtility::EventCameraFor(rt), local))
        return false;
    Rect r = rt->GetRect();
    // A left edge at -50 and a width of 200 put local x 0 at 0.25. Points outside the rectangle
    // fall outside 0..1, so callers clamp; a side of zero length reads 0.
    u = r.width != 0 ? (local.x - r.x) / r.width : 0;
    v = r.height != 0 ? (local.y - r.y) / r.height : 0;
    return true;
}

}  // namespace engine
