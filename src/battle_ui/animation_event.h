// Relay of the screens' animation events: each event forwards to the screen that owns the
// step, through that screen's static instance. It has no state of its own.
#pragma once

#include <string>

#include "engine/core/behaviour.h"

class AnimationEvent : public engine::Behaviour {
  public:
    void Begin321(const std::string& text);
    void End321();
    void OpenStopWin();
    void CloseStopWin();
    // Lobby: end of a page slide, end of the turn to the map, end of a menu button's wiggle,
    // and the stage tip's invitation to fight.
    void EndRightMove();
    void TurnMapEnd();
    void menu_button();
    void OpenLevelTip();

    ENGINE_METHODS(AnimationEvent, Behaviour, ENGINE_METHOD(AnimationEvent, Begin321),
                   ENGINE_METHOD(AnimationEvent, End321),
                   ENGINE_METHOD(AnimationEvent, OpenStopWin),
                   ENGINE_METHOD(AnimationEvent, CloseStopWin),
                   ENGINE_METHOD(AnimationEvent, EndRightMove),
                   ENGINE_METHOD(AnimationEvent, TurnMapEnd),
                   ENGINE_METHOD(AnimationEvent, menu_button),
                   ENGINE_METHOD(AnimationEvent, OpenLevelTip))
};
