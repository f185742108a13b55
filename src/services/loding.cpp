/*
 * Asks for the lobby scene whenever the component is enabled, then logs one event.
 */
#include "services/loding.h"

#include "data/platform_calls.h"
#include "engine/scene/scene_manager.h"

void Loding::OnEnable() {
    engine::SceneManager::LoadScene(kLobbyScene);
    DataToPlatform::LogEvent("MainScence", {{"MainScence", "MainScence"}});
}
