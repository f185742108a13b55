// The lobby scene "UIScenes": the stage map with its camera, the bottom navigation (with the
// chest panel on its chest page), the main screen, the level-up pop-up, the prop panel, the
// shop, the chest opening and the reward displays, in the order they wake.
#pragma once

// Builds the lobby into the scene being loaded.
void BuildLobbyScene();
