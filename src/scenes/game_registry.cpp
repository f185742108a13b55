/*
 * Fills the engine's registries with the game's templates and scenes, so that later code can load
 * them by name; the battle scenes come in through RegisterBattleContent.
 */
#include "scenes/game_registry.h"

#include <string>

#include "engine/engine_all.h"
#include "platform/load_ad_control.h"
#include "scenes/game_templates.h"
#include "scenes/lobby_scene.h"
#include "scenes/persistent_root.h"
#include "services/comment_pop.h"
#include "services/loading_scene.h"
#include "services/loding.h"
#include "services/quit_game.h"
#include "services/ui_help_control.h"

namespace {

void BuildBootScene() {
    // The persistent root is made before the Loding component is added, so it already exists for
    // it.
    CreatePersistentRoot();
    engine::GameObject::Create("Loding")->AddComponent<Loding>();
}

}  // namespace

void RegisterGame() {
    // Once per assets folder: some templates follow what the assets hold.
    static std::string doneFor;
    // Only the latest folder is remembered: calls with folders A, A, B, A register on the first,
    // third and fourth. On such a repeat, the entry points with a done flag of their own return at
    // once, while RegisterEnemyContent runs again.
    if (doneFor == engine::Application::DataPath()) return;
    doneFor = engine::Application::DataPath();
    RegisterBattleContent();
    RegisterEnemyContent();
    RegisterBattleUiContent();
    RegisterSettlementContent();
    RegisterRewardPopContent();
    engine::Resources::RegisterPrefab(LoadingScene::kTemplate, LoadingScene::Build);
    engine::Resources::RegisterPrefab(QuitGame::kTemplate, QuitGame::Build);
    engine::Resources::RegisterPrefab(CommentPop::kTemplate, CommentPop::Build);
    engine::Resources::RegisterPrefab(UIHelpControl::kTemplate, UIHelpControl::Build);
    engine::Resources::RegisterPrefab(LoadADControl::kTemplate, LoadADControl::Build);
    engine::SceneManager::RegisterScene(kBootScene, BuildBootScene);
    engine::SceneManager::RegisterScene(kLobbyScene, BuildLobbyScene);
}
