// The lobby's contents: a canvas with the main screen and the stage map's selection.
#pragma once

namespace lobby {

// Builds the lobby into the scene being loaded ("UIScenes").
void BuildLobbyScene();

}  // namespace lobby
