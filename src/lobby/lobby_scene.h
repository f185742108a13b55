// The lobby's contents: the stage map with its camera, the bottom navigation and the main
// screen.
#pragma once

namespace lobby {

// Builds the lobby into the scene being loaded ("UIScenes").
void BuildLobbyScene();

}  // namespace lobby
