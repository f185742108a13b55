// Templates of the lobby's stage map: the groups of five marker places ("UIPrefab/level/" + n,
// chained by their next group number) and the markers ("UIPrefab/level/public", and
// "UIPrefab/level/boss_" + map number for boss stages), tuned by "Prefab/LobbyMapTemplates".
#pragma once

#include "engine/json/json.h"

namespace LobbyMapContent {

inline constexpr const char* kSettings = "Prefab/LobbyMapTemplates";

// Registers the templates from the settings of the running engine's assets (again at each
// lobby build, so a template always follows the assets the lobby runs on).
void RegisterLobbyMapContent();
// The settings asset (an empty object, logged, when it is missing or broken).
engine::json::Json Settings();

}  // namespace LobbyMapContent
