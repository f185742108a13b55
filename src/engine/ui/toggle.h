// An on/off switch: a click flips `IsOn` when the toggle is usable; every change of the value
// (by click or by `SetIsOn`) calls the `OnValueChanged` handlers with the new value.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle : public Selectable {
  public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    Event<bool>& OnValueChanged() { return onValueChanged_; }

    bool TakesPointerEvent(EventTriggerType type) const override;
    void OnPointerClick(PointerEventData& data) override;

  private:
    bool isOn_ = true;
    Event<bool> onValueChanged_;
};

}  // namespace engine
