// A data world with the lobby built: the persistent root with the guide, the stage run and the
// "UIScenes" contents, plus battle scenes that only count how often they were loaded.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "battle/stage_data_manage.h"
#include "engine/scene/scene_manager.h"
#include "host/substitute_sdk.h"
#include "lobby/main_ui_manager.h"
#include "lobby/naval_guide_manager.h"
#include "lobby/services_calls.h"
#include "lobby/ui_level_control.h"
#include "scenes/battle_scene.h"
#include "scenes/game_registry.h"
#include "scenes/lobby_scene.h"
#include "scenes/persistent_root.h"
#include "support/data_world.h"

namespace testing_support {

using engine::json::Json;

// The tables plus, unless given, the shipped animator controllers of the lobby's screens and
// the shipped materials (the press highlight).
inline DataWorld::Tables WithLobbyAssets(DataWorld::Tables tables) {
    for (const char* path :
         {"Resources/Anim/UI/Lobby.json", "Resources/Anim/NavalGuide.json",
          "Resources/Anim/LevelPopLayer.json", "Resources/Anim/UI/LevelInformation.json",
          "Resources/Anim/UI/RolePanel.json", "Resources/Anim/UI/RoleCard.json",
          "Resources/Anim/UI/RoleModel.json", "Resources/Anim/ChallengeLayer.json",
          "Resources/Manifests/Materials.json", "Resources/Anim/UI/ChestBoxLayer.json",
          "Resources/Anim/UI/ChestUnit.json", "Resources/Anim/UI/ChestBoxOpen.json",
          "Resources/Anim/UI/ShopLayer.json", "Resources/Anim/UI/PropControlk.json",
          "Resources/Anim/GetRewardNode.json", "Resources/Anim/UI/SetUp.json",
          "Resources/Anim/UI/TurntableControl.json", "Resources/Anim/UI/LuckyTurn.json",
          "Resources/Anim/UI/GiftContoler.json"})
        if (!tables.count(path)) tables[path] = ReadFile(fs::path(SQUAD_ASSETS_DIR) / path);
    return tables;
}

class LobbyWorld : public DataWorld {
  protected:
    // On the shipped assets as they are (the fixtures are not copied, so nothing is removed).
    struct ShippedAssets {};
    explicit LobbyWorld(ShippedAssets) { assets = SQUAD_ASSETS_DIR; }

  public:
    // The fixtures with the lobby's own assets, plus tables (by path below the assets folder).
    explicit LobbyWorld(Tables tables = {}) : DataWorld(WithLobbyAssets(std::move(tables))) {}

    std::map<std::string, int> loads;  // battle scene name -> times built
    std::function<void()> onLaunch;    // runs on the fresh engine, before anything is built
    // How the publisher SDK answers in the next OpenLobby (which placements hold a video).
    host::SubstituteSdkSettings sdk;
    // Run on the persistent root before the lobby loads (screens that survived a battle).
    std::function<void(engine::GameObject* root)> beforeLobby;

    // A profile at that newest stage and guide step.
    void Profile(int newest, int guideStep) {
        WriteSave(
            "PlayerDataManage.json",
            Json{{"stage_id", newest}, {"stage_level", newest - 1001}, {"guideSetp", guideStep}}
                .dump());
    }
    // Boots, then opens the lobby with the given selection remembered from the last battle.
    // The battle scenes are process-wide: the counting stand-ins must not outlive the world.
    ~LobbyWorld() { RegisterBattleScenes(); }

    void OpenLobby(int rememberedId = 0, int rememberedType = 0) {
        Launch(false);
        if (onLaunch) onLaunch();
        host::SubstituteSdk::Install(sdk);
        RegisterGame();
        engine::GameObject* root = CreatePersistentRoot();  // with the guide
        Step();
        if (beforeLobby) beforeLobby(root);
        StageDataManage::CreatePersistent();
        for (int map = 1; map <= 5; ++map) {
            const std::string name = "Fight_Level_00" + std::to_string(map);
            engine::SceneManager::RegisterScene(name, [this, name] { ++loads[name]; });
        }
        LobbyToServices::SetNowLevel(rememberedId, rememberedType);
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

}  // namespace testing_support
