// Base of the controls a touch can use (button, toggle, slider, scrollbar). A control is
// usable when `Interactable` is set and every canvas group above allows interaction; an
// unusable control still takes hits (it stops touches) but ignores them.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class RectTransform;

class Selectable : public Behaviour, public PointerHandler {
  public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    // Interactable, allowed by the canvas groups above, and enabled on an active object.
    bool IsInteractable() const;
    // Between a press that it took and the release.
    bool IsPressed() const { return pressed_; }

    bool TakesPointerEvent(EventTriggerType type) const override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

  protected:
    Selectable() = default;
    void OnDisable() override { pressed_ = false; }
    // The point of the event in this object's rectangle; false when it misses the plane.
    bool LocalPoint(const PointerEventData& data, float& u, float& v) const;

  private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
