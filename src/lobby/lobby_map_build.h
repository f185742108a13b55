// Builds the lobby's stage map and bottom navigation into the scene being loaded: the map
// camera with its taps, the map root, the map's scroll view, the five menu buttons with their
// pages and slide anchors, and the main menu's map controls (special-stage button, arrows).
#pragma once

namespace engine {
class Transform;
}
class MainUIManager;

namespace LobbyMapBuild {

inline constexpr const char* kLobbyAnimator = "Anim/UI/Lobby";
inline constexpr const char* kMenuButtonAnimator = "Anim/UI/MenuButton";
// Names of the five pages, by menu type.
inline constexpr const char* kPages[5] = {"TaskPage", "RolePage", "MapPage", "MailPage",
                                          "ChestPage"};
inline constexpr const char* kButtons[5] = {"Men_task", "Men_role", "Men_map", "Men_mail",
                                            "Men_box"};

// The camera, the map root and the scroll view; made before the screens, so the map is built
// (and its selection restored) before the main menu starts.
void BuildStageMap();
// The navigation under the lobby's canvas, below the main screen, and the main menu's fields.
void BuildNavigation(engine::Transform* canvas, MainUIManager& menu);

}  // namespace LobbyMapBuild
