/*
 * Keeps a root canvas's RectTransform fitted to the screen or to a camera's view, and answers
 * which camera hits go through. Setters that affect placement store their value and then call
 * UpdatePlacement, which leaves nested and world-space canvases where they are. EffectiveMode
 * turns a camera canvas without a camera into an overlay, and both placement and EventCamera go by
 * its answer.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

Canvas::Canvas() {
    UISystem::Get().AddCanvas(this);
}

void Canvas::Awake() {
    if (!RectTransform::Of(GetTransform()))
        Debug::LogError(
            Concat("canvas ", Name(),
                   " has no RectTransform: make its object with CreateWith<RectTransform>"));
    UpdatePlacement();
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdatePlacement();
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negation so that NaN is refused too; UpdatePlacement divides by this factor.
    if (!(factor > 0)) {
        Debug::LogError(Concat("canvas ", Name(), ": scale factor ", factor, " refused"));
        return;
    }
    scaleFactor_ = factor;
    UpdatePlacement();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    UpdatePlacement();
}

void Canvas::SetPlaneDistance(float d) {
    planeDistance_ = d;
    UpdatePlacement();
}

bool Canvas::IsRootCanvas() const {
    for (Transform* t = GetTransform()->Parent(); t; t = t->Parent())
        for (Canvas* c : t->GetGameObject()->GetComponents<Canvas>())
            if (c->Enabled()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // The walk goes on past the first enabled canvas, so the topmost one wins; with none above,
    // the canvas itself is the answer.
    for (Transform* t = GetTransform()->Parent(); t; t = t->Parent())
        for (Canvas* c : t->GetGameObject()->GetComponents<Canvas>())
            if (c->Enabled()) root = c;
    return root;
}

RenderMode Canvas::EffectiveMode() const {
    if (renderMode_ == RenderMode::ScreenSpaceCamera && !worldCamera_)
        return RenderMode::ScreenSpaceOverlay;
    return renderMode_;
}

Camera* Canvas::EventCamera() const {
    switch (EffectiveMode()) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return worldCamera_.Get();
        case RenderMode::WorldSpace:
            return worldCamera_ ? worldCamera_.Get() : Camera::Main();
    }
    return nullptr;
}

void Canvas::UpdatePlacement() {
    if (!GetGameObject() || IsDestroying() || !IsRootCanvas()) return;
    RectTransform* rt = RectTransform::Of(GetTransform());
    if (!rt) return;
    RenderMode mode = EffectiveMode();
    if (mode == RenderMode::WorldSpace) return;
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    float s = scaleFactor_;
    // On a 1920 x 1080 screen with a factor of 2 the size is 960 x 540, and the scale of 2 set
    // below makes it cover 1920 x 1080 pixels again.
    Vector2 zero{0, 0}, half{0.5f, 0.5f}, size{w / s, h / s};
    // Each of these setters lays out the whole UI subtree again, so values already in place are
    // not rewritten.
    if (!(rt->AnchorMin() == zero) || !(rt->AnchorMax() == zero)) rt->SetAnchors(zero, zero);
    if (!(rt->Pivot() == half)) rt->SetPivot(half);
    if (!(rt->SizeDelta() == size)) rt->SetSizeDelta(size);
    if (mode == RenderMode::ScreenSpaceOverlay) {
        rt->SetPosition({w * 0.5f, h * 0.5f, 0});
        rt->SetRotation(Quaternion::Identity());
        rt->SetLocalScale({s, s, s});
        return;
    }
    Camera* cam = worldCamera_.Get();
    Transform* ct = cam->GetTransform();
    float d = planeDistance_;
    float viewHeight = cam->Orthographic()
                           ? 2 * cam->OrthographicSize()
                           : 2 * d * std::tan(cam->FieldOfView() * 0.5f * Mathf::Deg2Rad);
    // World units per canvas unit: an orthographic size of 5.4 shows 10.8 units, so a canvas 1080
    // high gets a scale of 0.01. Only the height is fitted.
    float unit = viewHeight / size.y;
    rt->SetPosition(ct->Position() + ct->Forward() * d);
    rt->SetRotation(ct->Rotation());
    rt->SetLocalScale({unit, unit, unit});
}

void Canvas::ForceUpdateCanvases() {
    UISystem::Get().UpdateCanvases();
}

}  // namespace engine
