// Remembers the lobby's open page and has every menu button repaint itself.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "lobby/menubutton_type.h"

class MenubuttonControl : public engine::Behaviour {
  public:
    static engine::Ref<MenubuttonControl> _MenubuttonControl;

    MenubuttonType Button_type = MenubuttonType::Men_map;
    engine::Ref<engine::GameObject> now_plane;

    // Reached by message from a menu button: every button below repaints itself.
    void Accept();

    ENGINE_METHODS(MenubuttonControl, Behaviour, ENGINE_METHOD(MenubuttonControl, Accept))

  protected:
    void Awake() override;
    void OnDestroy() override;
};
