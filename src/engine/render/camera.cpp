/*
 * Converts points between world, viewport and screen space using the camera's transform and view
 * settings. Both projections take their size from HalfExtents, so the forward mapping, its inverse
 * and the rays agree with each other. Screen conversions go through viewport space and add only
 * the scaling by pixel size.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"

namespace engine {

Camera::Camera() {
    System::HearWhenFreed(this);
    // Appending keeps the list in creation order, which Main relies on when it returns the first
    // match.
    RenderSystem::Get().cameras.push_back(this);
}

Camera* Camera::Main() {
    for (Camera* c : RenderSystem::Get().cameras)
        if (!c->IsDestroying() && c->IsActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::SetFieldOfView(float degrees) {
    // The half angle stays above 0 and at most 89.5 degrees, so its tangent is finite and not a
    // zero divisor.
    fieldOfView_ = Mathf::Clamp(degrees, 1e-5f, 179.0f);
}

float Camera::Aspect() const {
    if (aspect_ > 0) return aspect_;
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

int Camera::PixelWidth() const {
    return Screen::Width();
}
int Camera::PixelHeight() const {
    return Screen::Height();
}

Vector2 Camera::HalfExtents() const {
    // At 60 degrees h is tan(30) = 0.577, so at depth 10 the view reaches 5.77 units above its
    // centre.
    float h = orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    return {h * Aspect(), h};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = GetTransform();
    Vector3 v = Quaternion::Inverse(t->Rotation()) * (world - t->Position());
    Vector2 half = HalfExtents();
    float d = 1;
    if (!orthographic_) {
        d = v.z;
        // A point in the camera's own plane would divide by zero; the tiny substitute keeps the
        // sign, and the returned z stays exact.
        if (std::fabs(d) < 1e-7f) d = d < 0 ? -1e-7f : 1e-7f;
    }
    return {0.5f + 0.5f * v.x / (d * half.x), 0.5f + 0.5f * v.y / (d * half.y), v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    const Transform* t = GetTransform();
    Vector2 half = HalfExtents();
    float scale = orthographic_ ? 1.0f : vp.z;
    Vector3 v{(vp.x * 2 - 1) * half.x * scale, (vp.y * 2 - 1) * half.y * scale, vp.z};
    return t->Position() + t->Rotation() * v;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 vp) const {
    return {vp.x * PixelWidth(), vp.y * PixelHeight(), vp.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 sp) const {
    return {sp.x / PixelWidth(), sp.y / PixelHeight(), sp.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 vp) const {
    const Transform* t = GetTransform();
    Vector2 half = HalfExtents();
    float nx = (vp.x * 2 - 1) * half.x, ny = (vp.y * 2 - 1) * half.y;
    if (orthographic_) {
        Vector3 origin = t->Position() + t->Rotation() * Vector3(nx, ny, near_);
        return Ray(origin, t->Forward());
    }
    // The direction has depth 1 before rotation, so scaling it by near_ lands on the near plane,
    // off-centre points included.
    Vector3 dir = t->Rotation() * Vector3(nx, ny, 1);
    return Ray(t->Position() + dir * near_, dir);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
