#include "services/loding.h"

#include "engine/scene/scene_manager.h"

void Loding::OnEnable() {
    engine::SceneManager::LoadScene(kLobbyScene);
    // The analytics event "MainScence" ("MainScence" = "MainScence") goes through
    // SDKFuc.instance->LogEvent here once the SDK facade is on the persistent root.
}
