/*
 * Converts between screen points and points on a UI rectangle, and tests whether a rectangle
 * covers a screen point. The containment test asks for the local point, which is made from the
 * world point, which is where a ray meets the rectangle's plane. A null camera means an overlay,
 * whose world x and y are screen pixels.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              Vector2 screen, const Camera* camera,
                                                              Vector3& world) {
    if (!rect) return false;
    Vector3 origin, dir;
    if (camera) {
        Ray r = camera->ScreenPointToRay({screen.x, screen.y, 0});
        origin = r.origin;
        dir = r.direction;
    } else {
        origin = {screen.x, screen.y, 0};
        dir = {0, 0, 1};
    }
    Vector3 normal = rect->Rotation() * Vector3::Forward();
    float denom = Vector3::Dot(normal, dir);
    // A rectangle seen edge-on has no single meeting point, and the division below would blow up.
    // The output is written only when the answer is true.
    if (std::fabs(denom) < 1e-7f) return false;
    // Distance along the ray: from z 0 looking along +z, an unrotated rectangle at z 5 gives 5 / 1
    // = 5.
    float t = Vector3::Dot(normal, rect->Position() - origin) / denom;
    // An overlay has no eye: the whole line counts. Through a camera, only what lies ahead.
    if (camera && t < 0) return false;
    world = origin + dir * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              Vector2 screen, const Camera* camera,
                                                              Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    Vector3 l = rect->InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen,
                                                        const Camera* camera) {
    // A rectangle scaled to nothing (a page shrunk away) covers no point; its inverse would
    // map every point onto its centre.
    const Vector3 scale = rect->LossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) &&
           rect->GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

Camera* RectTransformUtility::EventCameraFor(const Transform* t) {
    for (; t; t = t->Parent())
        for (Canvas* c : t->GetGameObject()->GetComponents<Canvas>())
            if (c->Enabled()) return c->RootCanvas()->EventCamera();
    return nullptr;
}

}  // namespace engine
