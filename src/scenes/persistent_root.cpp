#include "scenes/persistent_root.h"

#include "battle/stage_data_manage.h"
#include "engine/engine_all.h"
#include "engine/ui/canvas.h"
#include "lobby/naval_guide_manager.h"
#include "platform/load_ad_control.h"
#include "platform/network_check.h"
#include "platform/sdk_fuc.h"
#include "scenes/game_services.h"
#include "services/audio_manager.h"
#include "services/init_device_setting.h"
#include "services/loading_scene.h"
#include "services/quit_game.h"
#include "services/ui_data_manger.h"
#include "services/widget_builder.h"

namespace {
// Drawn above the scenes' own screens.
constexpr int kPersistentCanvasOrder = 100;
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
