#include "services/loding.h"

#include "engine/scene/scene_manager.h"
#include "platform/sdk_fuc.h"

void Loding::OnEnable() {
    engine::SceneManager::LoadScene(kLobbyScene);
    if (SDKFuc::instance) SDKFuc::instance->LogEvent("MainScence", {{"MainScence", "MainScence"}});
}
