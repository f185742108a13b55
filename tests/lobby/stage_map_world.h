// The lobby on the shipped assets (the whole stage table, the map's templates, the lobby's
// animators), with saved stars, pointer presses and the markers at hand.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "lobby/camera_move.h"
#include "lobby/level_item.h"
#include "support/lobby_world.h"

namespace lobby_test {

using engine::json::Json;

inline std::string ShippedText(const std::string& path) {
    return testing_support::ReadFile(testing_support::fs::path(SQUAD_ASSETS_DIR) / path);
}

class MapWorld : public testing_support::LobbyWorld {
  public:
    // The shipped assets as they are.
    MapWorld() : LobbyWorld(ShippedAssets{}) {}
    // The fixtures with the map's templates, animators and the shipped monsters, plus tables.
    explicit MapWorld(Tables tables) : LobbyWorld(WithMapAssets(std::move(tables))) {}

    // Saved stars by stage.
    void Stars(const std::vector<std::pair<int, int>>& stars) {
        Json list = Json::array();
        for (auto [id, n] : stars) list.push_back(Json{{"stage_id", id}, {"star_number", n}});
        WriteSave("StageDataManage.json", list.dump());
    }
    // A finger down at `from`, moved to `to` while held, lifted there.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        engine::Input::SetMousePosition(from);
        engine::Input::PressKey(engine::KeyCode::Mouse0);
        Step();
        engine::Input::SetMousePosition(to);
        Step();
        engine::Input::ReleaseKey(engine::KeyCode::Mouse0);
        Step(2);
    }
    void Tap(engine::Vector2 at) { Drag(at, at); }

  private:
    static Tables WithMapAssets(Tables tables) {
        for (const char* path :
             {"Resources/Prefab/LobbyMapTemplates.json", "Resources/Anim/UI/Lobby.json",
              "Resources/Anim/UI/MenuButton.json", "Resources/Json/monster_CH_an.json"})
            if (!tables.count(path)) tables[path] = ShippedText(path);
        return tables;
    }
};

inline LevelItem* Marker(int id) {
    return testing_support::Map().FindLevelItem(id);
}
inline CameraMove& Cam() {
    return *CameraMove::Instance;
}
inline bool Active(const engine::Ref<engine::GameObject>& g) {
    return g && g->ActiveSelf();
}

}  // namespace lobby_test
