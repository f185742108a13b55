// Base of the UI components that would draw: a colour, a material and whether it takes hits.
// A graphic is drawn when it is enabled on an active object under an enabled canvas; in draw
// order (the hierarchy, parents before children, siblings in order) later ones are on top.
// `RaycastTarget` graphics stop a touch at their rectangle whatever their colour or alpha, so
// a transparent full-screen image still blocks what lies beneath it.
//
// Material: none set means the shared default UI material (`DefaultMaterial`); `GetMaterial`
// answers the material in use without copying it; `SetMaterial(nullptr)` returns to the default.
// A fade tween moves the colour's alpha.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"
#include "engine/render/material.h"
#include "engine/tween/fade_target.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour, public IFadeTarget {
  public:
    static MaterialRef DefaultMaterial();

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    MaterialRef GetMaterial() const { return material_ ? material_ : DefaultMaterial(); }
    void SetMaterial(MaterialRef m) { material_ = std::move(m); }
    bool HasDefaultMaterial() const { return !material_ || material_ == DefaultMaterial(); }

    float GetFadeAlpha() const override { return color_.a; }
    void SetFadeAlpha(float alpha) override { color_.a = alpha; }
    Object* FadeObject() override { return this; }

    RectTransform* GetRectTransform() const;
    // The nearest enabled canvas above (or on) this object; none outside a canvas.
    Canvas* GetCanvas() const;

  protected:
    Graphic() = default;
    explicit Graphic(Color c) : color_(c) {}

  private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    MaterialRef material_;
};

}  // namespace engine
