#include "lobby/lobby_scene.h"

#include "economy/reward_pop_content.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_all.h"
#include "lobby/level_pop_layer.h"
#include "lobby/main_ui_manager.h"
#include "lobby/ui_level_control.h"

namespace lobby {

void BuildLobbyScene() {
    // The map's selection wakes first: the main menu's start reads it (the guide's first battle).
    engine::GameObject::Create("UILevelControl")->AddComponent<UILevelControl>();
    auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    MainUIManager::Build(canvas->GetTransform());
    // Over the main screen; awake before the menu's start asks it to show.
    LevelPopLayer::Build(canvas->GetTransform());
    BuildRewardPopUps(canvas->GetTransform());
}

}  // namespace lobby
