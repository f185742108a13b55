#include "scenes/lobby_scene.h"

#include "economy/get_reward_group.h"
#include "economy/get_reward_node.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_all.h"
#include "lobby/level_information.h"
#include "lobby/level_pop_layer.h"
#include "lobby/lobby_map_build.h"
#include "lobby/main_ui_manager.h"
#include "lobby/role_control.h"

void BuildLobbyScene() {
    // The stage map wakes and starts first: the main menu's start reads its selection (the
    // guide's first battle), and the map's build glides the camera to it.
    LobbyMapBuild::BuildStageMap();
    auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    MainUIManager* menu = MainUIManager::Build(canvas->GetTransform());
    LobbyMapBuild::BuildNavigation(canvas->GetTransform(), *menu);
    if (engine::Transform* page =
            canvas->GetTransform()->Find(std::string("Lobby/大厅界面/") + LobbyMapBuild::kPages[1]))
        RoleControl::Build(page);
    LevelInformation::Build(canvas->GetTransform());
    // Over the main screen; awake before the menu's start asks it to show.
    LevelPopLayer::Build(canvas->GetTransform());
    // The reward pop-up and the fly-to-counter group, over what is there already; the main
    // screen (with its top bar) is built first.
    GetRewardNode::Build(canvas->GetTransform());
    GetRewardGroup::Build(canvas->GetTransform());
}
