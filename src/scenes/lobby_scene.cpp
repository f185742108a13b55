#include "scenes/lobby_scene.h"

#include <string>

#include "economy/achive_layer.h"
#include "economy/change_dimons_pop.h"
#include "economy/chest_box_layer.h"
#include "economy/chest_box_open.h"
#include "economy/exc_gift.h"
#include "economy/get_reward_group.h"
#include "economy/get_reward_node.h"
#include "economy/gift_contoler.h"
#include "economy/gift_pop.h"
#include "economy/mail_layer.h"
#include "economy/prop_controlk.h"
#include "economy/roulette_draw_controller.h"
#include "economy/seven_day.h"
#include "economy/shop_layer.h"
#include "economy/turntable_control.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_all.h"
#include "lobby/challenge_layer.h"
#include "lobby/level_information.h"
#include "lobby/level_pop_layer.h"
#include "lobby/lobby_map_build.h"
#include "lobby/main_ui_manager.h"
#include "lobby/role_control.h"
#include "lobby/set_up.h"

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
    // The challenge screen and its exchange, under the pop-ups that may come over them.
    ChallengeLayer::Build(canvas->GetTransform());
    ChangeDimonsPop::Build(canvas->GetTransform());
    // The task and mail pages' screens; the sign-in window opens from its side button.
    engine::Transform* pages = canvas->GetTransform()->Find("Lobby/大厅界面");
    AchiveLayer::Build(pages->Find(LobbyMapBuild::kPages[0]));
    MailLayer::Build(pages->Find(LobbyMapBuild::kPages[3]));
    SevenDay::Build(canvas->GetTransform(), menu);
    // Over the main screen; awake before the menu's start asks it to show.
    LevelPopLayer::Build(canvas->GetTransform());
    // The gift windows and their pop-up, opened by the side buttons.
    GiftContoler* gifts = GiftContoler::Build(canvas->GetTransform());
    ExcGift::Build(canvas->GetTransform());
    GiftPop::Build(canvas->GetTransform());
    auto bindSide = [](engine::GameObject* button, std::function<void()> call,
                       engine::Object* owner) {
        if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr)
            b->OnClick().Subscribe(std::move(call), owner);
    };
    bindSide(
        menu->first_gift_button.Get(), [gifts] { gifts->ShowThisLayer(1); }, gifts);
    bindSide(
        menu->limited_gift_button.Get(), [gifts] { gifts->ShowThisLayer(2); }, gifts);
    // The lucky wheel, opened by its side button.
    TurntableControl* wheel = TurntableControl::Build(canvas->GetTransform());
    engine::Ref<engine::GameObject> wheelButton = menu->turntable_button;
    bindSide(
        menu->turntable_button.Get(),
        [wheel, wheelButton] { wheel->OpenTurntablePlane(wheelButton.Get()); }, wheel);
    engine::GameObject::Create("RouletteDrawController")->AddComponent<RouletteDrawController>();
    // The chest panel on the chest page; the prop panel, the shop and the chest opening over
    // the main screen, in that order.
    if (engine::Transform* page =
            canvas->GetTransform()->Find(std::string("Lobby/大厅界面/") + LobbyMapBuild::kPages[4]))
        ChestBoxLayer::Build(page);
    PropControlk::Build(canvas->GetTransform());
    ShopLayer::Build(canvas->GetTransform());
    ChestBoxOpen::Build(canvas->GetTransform());
    // The settings screen, opened by the main menu's settings button.
    SetUp::Build(canvas->GetTransform());
    // The reward pop-up and the fly-to-counter group, over what is there already; the main
    // screen (with its top bar) is built first.
    GetRewardNode::Build(canvas->GetTransform());
    GetRewardGroup::Build(canvas->GetTransform());
}
