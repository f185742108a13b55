// Turns a press and release of the pointer over the stage map into a tap of the marker under
// it; a drag of the map or a press on a control above the map taps nothing.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"

class MapMoveControl : public engine::Behaviour {
  public:
    // Pointer travel beyond which a press is a drag of the map.
    static constexpr float kDragPixels = 5;

    engine::Vector2 down, downing;
    bool is_move = false;
    engine::Ref<engine::GameObject> click;

    void InitState();
    // Whether a control of the screen (anything but the map's own scroll surface) lies under
    // the pointer.
    bool IsPointerOverUIObject() const;
    bool IsTouchedUI() const;
    // Whether a control of the screen lies under that screen point.
    static bool IsOverControl(engine::Vector2 point);

  protected:
    void Start() override;
    void Update() override;

  private:
    // The primary pointer this frame: the first touch, else the mouse's left button.
    struct Pointer {
        bool pressed = false, held = false, released = false;
        engine::Vector2 position;
    };
    static Pointer Primary();
};
