// A button's own press highlight: its image (or the image of one child) lights while pressed,
// when the button is interactable.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
class Image;
}

class ButtonLight : public engine::Behaviour, public engine::PointerHandler {
  public:
    // The mesh variant of the icon-click highlight material.
    static constexpr const char* kMaterial = "UI/sharderMesh/IconClickMesh";

    int layer = -1;  // -1: the object's own image; else the image of the child at that index

    bool TakesPointerEvent(engine::EventTriggerType type) const override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

  protected:
    void Start() override;

  private:
    engine::Image* TargetImage() const;
    bool own_material_ = false;
};
