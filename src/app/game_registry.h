// Registers every scene and object template of the game with the engine's registries.
#pragma once

namespace app {

// Name of the scene the game starts in.
inline constexpr const char* kBootScene = "Boot";

// Safe to call more than once.
void RegisterGame();

}  // namespace app
