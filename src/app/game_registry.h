// Registers every scene and object template of the game with the engine's registries, and
// makes the persistent root that the boot scene keeps across scene loads.
#pragma once

namespace engine {
class GameObject;
}

namespace app {

// Name of the scene the game starts in.
inline constexpr const char* kBootScene = "Loding";
// The lobby scene the boot scene hands over to.
inline constexpr const char* kLobbyScene = "UIScenes";

// Safe to call more than once.
void RegisterGame();

// The one root object kept across scene loads: the data services, the screen toolkit with its
// loading panel, audio, device settings and the quit panel, and the SDK object's components.
// Answers the living root when there is one.
engine::GameObject* CreatePersistentRoot();

}  // namespace app
