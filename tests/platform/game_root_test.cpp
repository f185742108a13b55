// The SDK object on the game's persistent root, with the substitute SDK answering: the boot's
// analytics, the back key with the game's own exit dialog, and the sound around an ad through
// the audio manager and the player's switches.
#include <gtest/gtest.h>

#include <fstream>

#include "data/player_data_manage.h"
#include "data/rsa_encryption.h"
#include "engine/ui/ui.h"
#include "host/substitute_sdk.h"
#include "platform/cads_manager.h"
#include "platform/load_ad_control.h"
#include "platform/sdk_fuc.h"
#include "platform/tolvio_sdk.h"
#include "scenes/game_registry.h"
#include "services/audio_manager.h"
#include "services/quit_game.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// A fresh engine with the substitute SDK registered before anything wakes, as the runner does.
class GameRoot : public ::testing::Test {
  protected:
    void Launch(host::SubstituteSdkSettings settings = {},
                EngineConfig cfg = testing_support::QuietConfig()) {
        engine_.reset();
        engine_ = std::make_unique<Engine>(std::move(cfg));
        settings.answerFrames = 5;
        sdk_ = &host::SubstituteSdk::Install(std::move(settings));
        RegisterGame();
        SceneManager::RegisterScene("loding", [] {});  // a boot scene by its upper-cased name
    }
    // Boots a player past the novice guide, so the lobby stays the active scene.
    void Boot() {
        std::ofstream(Application::PersistentDataPath() + "/PlayerDataManage.json")
            << RSAEncryption::Encrypt(R"({"guideSetp":2})");
        SceneManager::LoadScene(kBootScene);
        ASSERT_TRUE(
            engine_->RunUntil([] { return SceneManager::ActiveSceneName() == kLobbyScene; }, 10));
        engine_->RunFrames(1);
    }
    std::vector<std::string> Methods(size_t from) const {
        std::vector<std::string> out;
        for (size_t i = from; i < sdk_->Calls().size(); ++i) {
            const auto& c = sdk_->Calls()[i];
            out.push_back(c.method);
            if (c.method == "IsAdReady" || c.method == "ClickAd")
                out.back() += " " + std::get<std::string>(c.args[0]);
        }
        return out;
    }
    void Press(KeyCode key) {
        Input::TapKey(key);
        engine_->RunFrames(2);
    }

    std::unique_ptr<Engine> engine_;
    host::SubstituteSdk* sdk_ = nullptr;
};

}  // namespace

TEST_F(GameRoot, BootPutsTheSdkObjectOnTheRootAndLogsTheStartEvents) {
    Launch();
    Boot();
    ASSERT_TRUE(SDKFuc::instance);
    GameObject* root = SDKFuc::instance->GetGameObject();
    EXPECT_EQ(TolvioSDK::instance->GetGameObject(), root);
    EXPECT_EQ(CAdsManager::instance->GetGameObject(), root);
    EXPECT_EQ(sdk_->CallObject(), root->Name());
    EXPECT_TRUE(LoadADControl::_instance);

    std::ifstream file(Application::PersistentDataPath() + "/analytics.log");
    std::vector<std::string> events;
    for (std::string line; std::getline(file, line);)
        events.push_back(json::Parse(line).at("event").get<std::string>());
    EXPECT_NE(std::find(events.begin(), events.end(), "MainScence"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "DeviceLevel"), events.end());

    // The overlay lies over the root's own screens: its mask stops a touch on the quit panel.
    QuitGame::_QuitGame->OpenQuitPlane();
    engine_->RunFrames(1);
    std::string cancel = root->Name() + "/Canvas/QuitPlane/Window/CancelButton";
    ASSERT_NE(UI::FindWidget(cancel), nullptr);
    LoadADControl::_instance->OpenLoading(0);
    UIClickResult blocked = UI::ClickWidget(cancel);
    EXPECT_FALSE(blocked);
    EXPECT_NE(blocked.reason.find("Gray_Mask"), std::string::npos) << blocked.reason;
    LoadADControl::_instance->CloseLoading();
    EXPECT_TRUE(UI::ClickWidget(cancel));
    EXPECT_FALSE(QuitGame::_QuitGame->is_open_quitplane);

    // The root and its SDK object survive into the lobby, and messages still find them.
    CAdsManager::instance->ClickVideoAds("BetterReward", nullptr, 0);
    ASSERT_TRUE(engine_->RunUntil([&] { return sdk_->AdsShowing() == 0; }, 20));
    engine_->RunFrames(2);
    EXPECT_EQ(sdk_->CallsOf("TrackEvent").back().args[0], NativeValue(std::string("VideoAdSuc")));
}

TEST_F(GameRoot, BackKeyOpensTheGamesExitDialogOrTheSdksAndAsksForTheExitAd) {
    const std::vector<std::string> exitAd = {"IsAdReady exit_game", "ClickAd exit_game",
                                             "TrackEvent"};
    const struct {
        const char* what;
        const char* scene;  // none: the lobby after the boot
        bool sdkExit;
        bool dialog;
        std::vector<std::string> calls;
    } rows[] = {
        {"lobby, the SDK has no exit dialog", nullptr, false, true, {"IsExitGame"}},
        {"lobby, the SDK's exit dialog",
         nullptr,
         true,
         false,
         {"IsExitGame", "IsExitGame", "ExitGame"}},
        {"boot scene", "loding", false, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        host::SubstituteSdkSettings s;
        s.exitGame = row.sdkExit;
        Launch(s);
        Boot();
        if (row.scene) {
            SceneManager::LoadScene(row.scene);
            engine_->RunFrames(1);
        }
        ASSERT_TRUE(QuitGame::_QuitGame);
        std::vector<std::string> expected = row.calls;
        if (!row.calls.empty()) expected.insert(expected.end(), exitAd.begin(), exitAd.end());
        for (int press = 0; press < 2; ++press) {
            SCOPED_TRACE(press);
            size_t from = sdk_->Calls().size();
            Press(KeyCode::Escape);
            // Pressed again while the dialog is open, the key asks for the ad again and the
            // dialog stays as it is.
            EXPECT_EQ(Methods(from), expected);
            EXPECT_EQ(QuitGame::_QuitGame->is_open_quitplane, row.dialog);
            EXPECT_EQ(Time::TimeScale(), row.dialog ? 0.0f : 1.0f);
        }
    }
}

TEST_F(GameRoot, AdSilencesTheSwitchesThatAreOnAndGivesThemBackWhenItEnds) {
    const struct {
        const char* what;
        int sound, music;
        int code;            // of the ad's answer
        bool statusChanges;  // the SDK also says 7 and 9
    } rows[] = {
        {"both on, shown", 1, 1, 0, true},
        {"sound on, music off", 1, 0, 0, true},
        {"both off", 0, 0, 0, true},
        {"failure without a word on the sound", 1, 1, 3, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        host::SubstituteSdkSettings s;
        s.adCallbackCode = row.code;
        s.statusChanges = row.statusChanges;
        Launch(s);
        Boot();
        PlayerSaveData& profile = PlayerDataManage::_instance->_save_data;
        profile.is_Sound = row.sound;
        profile.is_Music = row.music;
        AudioManager& audio = *AudioManager::_instance;
        audio.PlayEffecctSound(EffectSoundType::CountEffect, true);  // a playing loop
        AudioSource* loop = audio.AudioSourceLoops.back().AudioSourceloop.Get();
        AudioSource* music = audio.BG_audiosourse.Get();
        ASSERT_TRUE(loop && music);
        loop->SetMute(row.sound == 0);
        music->SetMute(row.music == 0);
        AudioLog::Clear();

        CAdsManager::instance->ClickVideoAds("BetterReward", nullptr, 0);
        EXPECT_EQ(static_cast<int>(AudioLog::Of("Audio/Effect/SmallButton").size()),
                  row.sound + row.music);
        EXPECT_TRUE(loop->Mute());
        EXPECT_TRUE(music->Mute());
        ASSERT_TRUE(engine_->RunUntil([&] { return sdk_->AdsShowing() == 0; }, 20));
        engine_->RunFrames(2);
        // What the player turned on plays again; what they turned off stays off.
        EXPECT_EQ(loop->Mute(), row.sound == 0);
        EXPECT_EQ(music->Mute(), row.music == 0);
        EXPECT_EQ(profile.is_Sound, row.sound);
        EXPECT_EQ(profile.is_Music, row.music);
    }
}
