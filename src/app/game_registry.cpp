#include "app/game_registry.h"

#include "battle/battle_content.h"
#include "battle/stage_data_manage.h"
#include "battle_ui/battle_ui_content.h"
#include "battle_ui/settlement_content.h"
#include "data/game_services.h"
#include "economy/reward_pop_content.h"
#include "enemies/enemy_content.h"
#include "engine/engine_all.h"
#include "engine/ui/canvas.h"
#include "lobby/lobby_scene.h"
#include "lobby/naval_guide_manager.h"
#include "platform/load_ad_control.h"
#include "platform/network_check.h"
#include "platform/sdk_fuc.h"
#include "services/audio_manager.h"
#include "services/comment_pop.h"
#include "services/init_device_setting.h"
#include "services/loading_scene.h"
#include "services/loding.h"
#include "services/quit_game.h"
#include "services/ui_data_manger.h"
#include "services/ui_help_control.h"
#include "services/widget_builder.h"

namespace app {

namespace {

// Drawn above the scenes' own screens.
constexpr int kPersistentCanvasOrder = 100;

void BuildBootScene() {
    CreatePersistentRoot();
    engine::GameObject::Create("Loding")->AddComponent<Loding>();
}

}  // namespace

engine::GameObject* CreatePersistentRoot() {
    if (UIDataManger::_UIDataManger) return UIDataManger::_UIDataManger->GetGameObject();
    engine::GameObject* root = nullptr;
    engine::BuildTogether([&] {
        // The data services come first: readers and saves load before anything can save.
        root = GameServices::CreateRoot();
        engine::Transform* r = root->GetTransform();
        auto* toolkit = root->AddComponent<UIDataManger>();
        root->AddComponent<InitDeviceSetting>();
        // The stage run carries the lobby's choice into the battle and its result back.
        StageDataManage::CreatePersistent();

        engine::GameObject* audio = engine::GameObject::Create("AudioManager", r);
        auto* manager = audio->AddComponent<AudioManager>();
        manager->LoadClipTables();
        manager->BG_audiosourse =
            engine::GameObject::Create("BackGroundMusic", audio->GetTransform())
                ->AddComponent<engine::AudioSource>();

        engine::Transform* canvas =
            WidgetBuilder::Canvas("Canvas", r, kPersistentCanvasOrder)->GetTransform();
        toolkit->LoadPlane = LoadingScene::Build(canvas);
        QuitGame::Build(canvas);
        // The novice guide outlives the scene loads: its dialogue sub-step spans the guided
        // battle and the return to the lobby.
        NavalGuideManager::Create(canvas);

        // The SDK object: the facade adds the bridge and the video service, and the SDK's
        // messages reach the root by its name. The ad overlay lies over every screen.
        root->AddComponent<SDKFuc>();
        root->AddComponent<NetworkCheck>();
        LoadADControl::Build(r);
    });
    return root;
}

void RegisterGame() {
    // Once per assets folder: some templates follow what the assets hold.
    static std::string doneFor;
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
    engine::SceneManager::RegisterScene(kLobbyScene, lobby::BuildLobbyScene);
}

}  // namespace app
