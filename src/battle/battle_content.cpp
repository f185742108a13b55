#include "battle/battle_content.h"

#include "battle/battle_map.h"
#include "battle/soldier_templates.h"
#include "engine/log/debug.h"
#include "engine/scene/scene_manager.h"

namespace {
// The map numbers the stage tables use are small; each scene reads its map asset as it loads.
constexpr int kMaxMapNumber = 20;
}  // namespace

void RegisterBattleContent() {
    static bool done = false;
    if (done) return;
    done = true;
    SoldierTemplates::Register();
    RegisterBattleScenes();
}

void RegisterBattleScenes() {
    for (int n = 1; n <= kMaxMapNumber; ++n) {
        engine::SceneManager::RegisterScene(BattleMap::SceneName(n), [n] {
            if (auto map = BattleMap::Load(n))
                map->BuildScene();
            else
                engine::Debug::LogError("no battle map " + std::to_string(n));
        });
    }
}
