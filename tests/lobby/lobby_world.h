// A data world with the lobby built: the persistent root with the guide, the stage run and the
// "UIScenes" contents, plus battle scenes that only count how often they were loaded.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/game_registry.h"
#include "battle/stage_data_manage.h"
#include "data/data_world.h"
#include "engine/scene/scene_manager.h"
#include "lobby/lobby_calls.h"
#include "lobby/lobby_scene.h"
#include "lobby/main_ui_manager.h"
#include "lobby/naval_guide_manager.h"
#include "lobby/ui_level_control.h"

namespace lobby_test {

using engine::json::Json;

class LobbyWorld : public data_test::DataWorld {
  public:
    using data_test::DataWorld::DataWorld;

    std::map<std::string, int> loads;  // battle scene name -> times built
    std::function<void()> onLaunch;    // runs on the fresh engine, before anything is built

    // A profile at that newest stage and guide step.
    void Profile(int newest, int guideStep) {
        WriteSave(
            "PlayerDataManage.json",
            Json{{"stage_id", newest}, {"stage_level", newest - 1001}, {"guideSetp", guideStep}}
                .dump());
    }
    // Boots, then opens the lobby with the given selection remembered from the last battle.
    void OpenLobby(int rememberedId = 0, int rememberedType = 0) {
        Launch(false);
        if (onLaunch) onLaunch();
        app::RegisterGame();
        app::CreatePersistentRoot();  // with the guide
        Step();
        StageDataManage::CreatePersistent();
        for (int map = 1; map <= 5; ++map) {
            const std::string name = "Fight_Level_00" + std::to_string(map);
            engine::SceneManager::RegisterScene(name, [this, name] { ++loads[name]; });
        }
        LobbyCalls::SetNowLevel(rememberedId, rememberedType);
        engine::SceneManager::LoadScene("UIScenes");
        StepSeconds(0.5);
    }
    int TotalLoads() const {
        int n = 0;
        for (const auto& [k, v] : loads) n += v;
        return n;
    }
};

inline MainUIManager& Menu() {
    return *MainUIManager::_MainUIManager;
}
inline UILevelControl& Map() {
    return *UILevelControl::_instance;
}
inline StageDataManage& Stage() {
    return *StageDataManage::_instance;
}

}  // namespace lobby_test
