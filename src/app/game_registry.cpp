#include "app/game_registry.h"

#include "battle/battle_content.h"
#include "enemies/enemy_content.h"
#include "engine/engine_all.h"

namespace app {

void RegisterGame() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterBattleContent();
    RegisterEnemyContent();
    if (!engine::SceneManager::HasScene(kBootScene)) {
        // Until the game's own boot scene exists the game has nothing to play: it quits.
        engine::SceneManager::RegisterScene(kBootScene, [] { engine::Application::Quit(); });
    }
}

}  // namespace app
