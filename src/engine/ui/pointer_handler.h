// What a component derives from, besides Behaviour, to take pointer events. The UI routes an
// event to the first object, from the hit one upwards, having an enabled component that takes
// that kind (`TakesPointerEvent`), and calls every such component of that object.
#pragma once

#include "engine/ui/pointer_event_data.h"

namespace engine {

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual bool TakesPointerEvent(EventTriggerType type) const = 0;
    virtual void OnPointerDown(PointerEventData& /*data*/) {}
    virtual void OnPointerUp(PointerEventData& /*data*/) {}
    virtual void OnPointerClick(PointerEventData& /*data*/) {}
    virtual void OnBeginDrag(PointerEventData& /*data*/) {}
    virtual void OnDrag(PointerEventData& /*data*/) {}
    virtual void OnEndDrag(PointerEventData& /*data*/) {}
};

}  // namespace engine
