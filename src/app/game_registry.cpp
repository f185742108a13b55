#include "app/game_registry.h"

#include "enemies/enemy_content.h"
#include "engine/engine_all.h"

namespace app {

void RegisterGame() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterEnemyContent();
    if (!engine::SceneManager::HasScene(kBootScene)) {
        // Until the game's own boot scene exists the game has nothing to play: it quits.
        engine::SceneManager::RegisterScene(kBootScene, [] { engine::Application::Quit(); });
    }
}

}  // namespace app
