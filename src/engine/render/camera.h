// A camera: where the scene is seen from and how points map to the screen. Nothing is drawn.
//
// The camera looks along its transform's forward (+z), y up, left-handed; scale is ignored.
// Perspective by default (vertical field of view in degrees, 60), or orthographic (half the
// view height in world units, `OrthographicSize`). The aspect is the screen's width / height
// unless set; `ResetAspect` follows the screen again. The camera covers the whole screen.
//
// Coordinates: viewport x, y run 0..1 from the bottom-left corner of the screen; screen x, y
// are pixels from that corner; the z of both is the depth in world units along the view
// (negative behind the camera, where x and y come out mirrored). `ScreenPointToRay` starts on
// the near plane. `Main()` is the first camera, in creation order, that is enabled on an
// active object tagged "MainCamera".
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"
#include "engine/render/ray.h"

namespace engine {

class Camera : public Behaviour {
  public:
    Camera();

    static Camera* Main();

    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = d; }
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0; }
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool ortho) { orthographic_ = ortho; }
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Draw order among cameras (higher on top).
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    int PixelWidth() const;
    int PixelHeight() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

  private:
    // Half extents of the view at depth 1 (perspective) or in world units (orthographic).
    Vector2 HalfExtents() const;
    float fieldOfView_ = 60;
    float near_ = 0.3f, far_ = 1000;
    float aspect_ = 0;  // 0: the screen's
    bool orthographic_ = false;
    float orthographicSize_ = 5;
    float depth_ = 0;
};

}  // namespace engine
