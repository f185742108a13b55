// The lobby scene "UIScenes": the stage map with its camera, the bottom navigation, the main
// screen, the level-up pop-up and the reward displays, in the order they wake.
#pragma once

// Builds the lobby into the scene being loaded.
void BuildLobbyScene();
