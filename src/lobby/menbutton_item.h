// One button of the lobby's bottom menu: opens its page (sliding the old one out, or turning
// to the stage map) and paints itself selected or not.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "lobby/menubutton_type.h"

class MenbuttonItem : public engine::Behaviour {
  public:
    // Button heights (width unchanged): the open map button, another open button, the closed
    // map button, another closed button.
    static constexpr float kOpenMapHeight = 172.8f;
    static constexpr float kOpenHeight = 140;
    static constexpr float kClosedMapHeight = 144;
    static constexpr float kClosedHeight = 120;

    MenubuttonType type = MenubuttonType::Men_map;
    engine::Ref<engine::GameObject> plane;  // the page it opens
    engine::SpriteRef Selected, UnSelect, Selected_Base, UnSelect_Base;

    void OnClick();
    // Paints the button as the open page's or not (broadcast by the menu control).
    void UpDataOtherButton();

    ENGINE_METHODS(MenbuttonItem, Behaviour, ENGINE_METHOD(MenbuttonItem, UpDataOtherButton))

  protected:
    void Start() override;

  private:
    // Sends "Accept" to this button's ancestors.
    void SendAcceptUpwards();
};
