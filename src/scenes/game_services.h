// The persistent services object: the save-file service, every table reader, the localisation
// table, the player profile and the managers of the lobby and the rewards, kept across scene
// loads. The persistent root makes it once; tests make it in their own engine.
//
// Wake order is data safety: the save service and the readers come first (readers load when
// they wake), then the managers, which read their saves when they wake. The profile's daily
// reset runs in its start, after every component of the object has woken and loaded.
#pragma once

#include "engine/core/game_object.h"

class GameServices {
  public:
    static constexpr const char* kObjectName = "GameServices";

    // Makes the object, or answers the one that already lives.
    static engine::GameObject* CreateRoot();
};
