// Slides the lobby's pages: the old page out, the new one in, or the turn to the stage map;
// `is_play` holds while one runs and keeps the menu buttons still.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class MenuMove : public engine::Behaviour {
  public:
    static engine::Ref<MenuMove> _MenuMove;

    engine::Ref<engine::Transform> left, center, right;  // slide anchors
    engine::Ref<engine::Transform> now_plane, next_plane;
    bool is_play = false;

    // The turn to the map: the blue background closes; its end event clears `is_play`.
    void TurnMap();
    // A page of a lower menu type comes in from the left.
    void MenuMoveRight(engine::Transform* now, engine::Transform* next);
    void MenuMoveLeft(engine::Transform* now, engine::Transform* next);
    // End event of both slides: the pages go home and the old one shrinks away.
    void EndMove();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Slide(engine::Transform* now, engine::Transform* next, engine::Transform* from,
               const char* animation);
};
