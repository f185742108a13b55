// The stage map's camera: follows the map's vertical scroll view, glides to a stage, opens and
// closes the map, and says where the newest stage lies from the view.
#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

class CameraMove : public engine::Behaviour {
  public:
    static engine::Ref<CameraMove> Instance;

    engine::Ref<engine::GameObject> Slide_parent;  // the scroll view
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> Slide;  // the scroll content
    float Screen_H = 0, Screen_W = 0;
    float SlideMove = 220;  // scroll units per world unit of z
    engine::Vector2 Screen_Center;
    float targe = 0;  // target scroll y of a glide
    engine::Ref<engine::GameObject> map_parent;
    bool is_OpenMap = false;
    float ratio = 640;  // scroll units per unit of map length
    float difference_value = 0;
    float tomove = 0.016f;
    engine::Vector3 a;  // glide velocity

    void OpenMap();
    void CloseMap();
    // Sizes the scroll content to the map's length and the screen's shape, then shows the
    // selection.
    void Adaptation(float allleng);
    // Glides to the selection (`is_init`) or to the newest stage.
    void JumpLevel(bool is_init);
    // 0: the map is closed or the newest stage is in view; 2: it lies up the map; 1: down.
    int PositionDirection() const;
    // Scroll listener: the camera follows the content.
    void Move();
    static void SetRectTransformDeltaSize(engine::RectTransform* rect, float x, float y);

    // Where a finger would tap the ordinary marker of that stage: its screen point, when the
    // marker is on the screen, a ray through the point meets it and no control lies over it.
    std::optional<engine::Vector2> StageScreenPoint(int levelID) const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine Glide(float smoothTime);
};
