/*
 * Lights a button's image by setting the `_Click` value of its material to 1 on press and 0 on
 * release. Start gives the image its own copy of the highlight material, and the pointer handlers
 * do nothing until that has succeeded.
 */
#include "services/button_light.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

engine::Image* ButtonLight::TargetImage() const {
    if (layer < 0) return GetComponent<engine::Image>();
    engine::Transform* child = GetTransform()->GetChild(layer);
    return child ? child->GetGameObject()->GetComponent<engine::Image>() : nullptr;
}

void ButtonLight::Start() {
    engine::Image* image = TargetImage();
    if (!image) {
        engine::Debug::LogWarning("ButtonLight on " + GetTransform()->Path() +
                                  ": no image to light");
        return;
    }
    engine::MaterialRef source = engine::Material::Load(kMaterial);
    if (!source) {
        engine::Debug::LogWarning(std::string("ButtonLight: no material ") + kMaterial);
        return;
    }
    // A copy, because `_Click` set on the shared material would light the other images using it as
    // well.
    image->SetMaterial(engine::Material::Copy(source));
    own_material_ = true;
}

bool ButtonLight::TakesPointerEvent(engine::EventTriggerType type) const {
    return type == engine::EventTriggerType::PointerDown ||
           type == engine::EventTriggerType::PointerUp;
}

void ButtonLight::OnPointerDown(engine::PointerEventData&) {
    engine::Image* image = TargetImage();
    auto* button = GetComponent<engine::Button>();
    if (own_material_ && image && button && button->Interactable())
        image->GetMaterial()->SetFloat("_Click", 1);
}

// Unlike the press, the release does not ask whether the button is interactable, so a button
// disabled while held down still goes dark.
void ButtonLight::OnPointerUp(engine::PointerEventData&) {
    engine::Image* image = TargetImage();
    if (own_material_ && image) image->GetMaterial()->SetFloat("_Click", 0);
}
