// The root of a tree of UI objects; its graphics are drawn (and hit) in hierarchy order.
//
// A root canvas (one with no enabled canvas above it) owns its RectTransform's placement:
// - `ScreenSpaceOverlay` (the default): the canvas covers the screen in screen pixels, its
//   world x, y are pixel coordinates from the lower-left corner, its size is the screen's
//   divided by `ScaleFactor` and its scale is the scale factor; overlay canvases are drawn
//   above every camera.
// - `ScreenSpaceCamera`: the same rectangle placed `PlaneDistance` in front of `WorldCamera`,
//   facing it and scaled to fill its view (with no camera it behaves as an overlay).
// - `WorldSpace`: placed by its transform like any object; hits go through `WorldCamera`, or
//   the main camera without one.
// The placement follows the screen and the camera at every UI step and before every hit test
// (`ForceUpdateCanvases` does it at once). Among root canvases, overlay ones are on top, then
// the higher `SortingOrder`, then the later made. A nested canvas is drawn in its place in the
// hierarchy; disabling any canvas hides (and stops hits on) its tree. A canvas needs a
// RectTransform (make its object with `GameObject::CreateWith<RectTransform>`).
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
  public:
    Canvas();

    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    float ScaleFactor() const { return scaleFactor_; }
    // Values of zero or less are refused (logged).
    void SetScaleFactor(float factor);
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // The camera through which screen points meet this canvas; none when pixels map directly.
    Camera* EventCamera() const;
    // The mode in effect: a camera canvas without its camera works as an overlay.
    RenderMode EffectiveMode() const;

    // Places a root canvas over the screen (overlay and camera modes).
    void UpdatePlacement();
    static void ForceUpdateCanvases();

  protected:
    void Awake() override;

  private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    float scaleFactor_ = 1;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
};

}  // namespace engine
