// A push button: a click (press and release on it) calls the `OnClick` handlers when the
// button is usable. Game code adds handlers with `OnClick().Subscribe` and drops them all
// with `OnClick().Clear()`.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
  public:
    Event<>& OnClick() { return onClick_; }

    bool TakesPointerEvent(EventTriggerType type) const override;
    void OnPointerClick(PointerEventData& data) override;

  private:
    Event<> onClick_;
};

}  // namespace engine
