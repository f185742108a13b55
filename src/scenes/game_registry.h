// Registers every scene and object template of the game with the engine's registries: the boot
// scene, the lobby and the battle scenes, and the templates of every subsystem.
#pragma once

// Name of the scene the game starts in.
inline constexpr const char* kBootScene = "Loding";
// The lobby scene the boot scene hands over to.
inline constexpr const char* kLobbyScene = "UIScenes";

// Safe to call more than once.
void RegisterGame();
