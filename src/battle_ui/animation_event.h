// Relay of the screens' animation events: each event forwards to the screen that owns the
// step, through that screen's static instance. It has no state of its own.
#pragma once

#include <string>

#include "engine/core/behaviour.h"

class AnimationEvent : public engine::Behaviour {
  public:
    // Battle screen: the countdown and the pause window.
    void Begin321(const std::string& text);
    void End321();
    void OpenStopWin();
    void CloseStopWin();

    // Result screens.
    void GameOver();
    void CloseSettlementWin();
    void MoreReward();
    void MoreReward_Center();
    void MoreReward_End();
    void IsCompetent_center();
    void IsCompetent_ennd();

    // Lobby: end of a page slide, end of the turn to the map, the role show's return, the
    // settings window closed, end of a menu button's wiggle, the stage tip's invitation to
    // fight, and the roulette's end.
    void EndRightMove();
    void TurnMapEnd();
    void RoleShowBack();
    void CloseSetUpPlane_Ai();
    void menu_button();
    void OpenLevelTip();
    void OpenEndAnimal();

    ENGINE_METHODS(
        AnimationEvent, Behaviour, ENGINE_METHOD(AnimationEvent, Begin321),
        ENGINE_METHOD(AnimationEvent, End321), ENGINE_METHOD(AnimationEvent, OpenStopWin),
        ENGINE_METHOD(AnimationEvent, CloseStopWin), ENGINE_METHOD(AnimationEvent, GameOver),
        ENGINE_METHOD(AnimationEvent, CloseSettlementWin),
        ENGINE_METHOD(AnimationEvent, MoreReward), ENGINE_METHOD(AnimationEvent, MoreReward_Center),
        ENGINE_METHOD(AnimationEvent, MoreReward_End),
        ENGINE_METHOD(AnimationEvent, IsCompetent_center),
        ENGINE_METHOD(AnimationEvent, IsCompetent_ennd),
        ENGINE_METHOD(AnimationEvent, EndRightMove), ENGINE_METHOD(AnimationEvent, TurnMapEnd),
        ENGINE_METHOD(AnimationEvent, RoleShowBack),
        ENGINE_METHOD(AnimationEvent, CloseSetUpPlane_Ai),
        ENGINE_METHOD(AnimationEvent, menu_button), ENGINE_METHOD(AnimationEvent, OpenLevelTip),
        ENGINE_METHOD(AnimationEvent, OpenEndAnimal))
};
