// Conversions between screen points and UI rectangles. `camera` is the camera that sees the
// rectangle's canvas (none for an overlay canvas, whose world x, y are screen pixels); a
// screen point meets a rectangle where its ray crosses the rectangle's plane.
#pragma once

#include "engine/math/vector.h"

namespace engine {

class Camera;
class RectTransform;
class Transform;

class RectTransformUtility {
  public:
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                   const Camera* camera, Vector3& world);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                   const Camera* camera, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    // The camera through which the canvas of `t` is seen; none for an overlay canvas.
    static Camera* EventCameraFor(const Transform* t);
};

}  // namespace engine
