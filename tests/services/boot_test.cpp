// Start-up: the boot scene makes the persistent root and hands over to the lobby at once;
// `squad play` does the same on an empty data folder and again on the folder it left.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/runner.h"
#include "data/player_data_manage.h"
#include "engine/engine_all.h"
#include "scenes/game_registry.h"
#include "scenes/game_services.h"
#include "scenes/persistent_root.h"
#include "services/audio_manager.h"
#include "services/init_device_setting.h"
#include "services/quit_game.h"
#include "services/ui_data_manger.h"
#include "support/engine_fixture.h"

namespace fs = std::filesystem;

namespace {

// The constructor only requests the boot scene, after RegisterGame has made the scenes known by
// name. The load happens in the first Step, so a test starts just before the first frame.
class Boot : public testing_support::EngineTest {
  protected:
    Boot() {
        RegisterGame();
        engine::SceneManager::LoadScene(kBootScene);
    }
};

TEST_F(Boot, TheBootSceneMakesTheRootAndHandsOverToTheLobbyOnTheNextFrame) {
    Step();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kBootScene);
    EXPECT_TRUE(engine::GameObject::Find("Loding"));
    // Must stop the test when it fails, because the pointer is dereferenced below.
    ASSERT_TRUE(UIDataManger::_UIDataManger);
    Step();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "UIScenes");
    // The object of the boot scene goes with its scene, while the root survives the same load
    // because it is kept across loads.
    EXPECT_FALSE(engine::GameObject::Find("Loding"));
    // The root and every service on it stay.
    engine::GameObject* root = UIDataManger::_UIDataManger->GetGameObject();
    EXPECT_EQ(root->Name(), GameServices::kObjectName);
    EXPECT_TRUE(root->KeptAcrossLoads());
    EXPECT_TRUE(PlayerDataManage::_instance);
    EXPECT_TRUE(AudioManager::_instance);
    EXPECT_TRUE(InitDeviceSetting::_instance);
    EXPECT_TRUE(QuitGame::_QuitGame);
    EXPECT_TRUE(UIDataManger::_UIDataManger->LoadPlane);
    // The message after the assertion is evaluated only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(engine::Debug::Errors().empty()) << engine::Debug::Errors().front();
}

TEST_F(Boot, BootingAgainKeepsTheOneRoot) {
    Step(2);
    engine::GameObject* root = UIDataManger::_UIDataManger->GetGameObject();
    engine::SceneManager::LoadScene(kBootScene);
    Step(3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "UIScenes");
    EXPECT_EQ(UIDataManger::_UIDataManger->GetGameObject(), root);
    // The pointer check alone would miss a second root standing beside the first, so the services
    // are counted too.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<UIDataManger>().size(), 1u);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<AudioManager>().size(), 1u);
}

// The folder name carries the process id, so test processes running side by side do not share
// saves. It is also removed up front, since a leftover folder would make the first launch read old
// saves.
class Play : public ::testing::Test {
  protected:
    Play() : folder_(fs::temp_directory_path() / ("squad-boot-" + std::to_string(::getpid()))) {
        fs::remove_all(folder_);
    }
    ~Play() override { fs::remove_all(folder_); }
    std::string Run(int frames, app::RunResult* result = nullptr) {
        app::RunOptions o;
        o.dataFolder = folder_.string();
        o.frameLimit = frames;
        // A fixed start makes both launches begin at the same moment, whatever the machine's clock
        // says.
        o.clockStart = engine::DateTime::FromParts(2026, 3, 2, 9, 30);
        o.verbose = true;  // the scene loads are read
        std::ostringstream out;
        app::RunResult r = app::RunHeadless(o, out);
        if (result) *result = r;
        return out.str();
    }
    // Boots the services on the folder, adds gold to the profile and answers its balance.
    int64_t ProfileGold(int64_t add) {
        engine::EngineConfig cfg = testing_support::QuietConfig();
        cfg.persistentDataPath = folder_.string();
        engine::Engine e(cfg);
        RegisterGame();
        CreatePersistentRoot();
        // The step lets the services on the new root start before the profile is used.
        e.Step();
        // An amount of 0 skips the change, so the call only reads the balance. The engine ends
        // with the method and does not overlap a launch by Run.
        if (add) PlayerDataManage::_instance->ChangeGoldNumber(add, false);
        return PlayerDataManage::_instance->GetGoldNumber();
    }
    fs::path folder_;
};

TEST_F(Play, AnEmptyDataFolderBootsIntoTheLobbyAndARelaunchReadsTheSaves) {
    app::RunResult r;
    std::string first = Run(30, &r);
    EXPECT_NE(first.find("scene Loding"), std::string::npos) << first;
    EXPECT_NE(first.find("scene UIScenes"), std::string::npos) << first;
    // Both names were found above, so comparing their positions proves that the boot scene was
    // loaded first.
    EXPECT_LT(first.find("scene Loding"), first.find("scene UIScenes"));
    EXPECT_EQ(r.errors, 0) << first;
    EXPECT_EQ(r.endReason, "frame limit");
    ASSERT_TRUE(fs::exists(folder_ / PlayerDataManage::kSaveFile)) << first;

    // The player earns gold between the launches; the relaunch keeps it.
    int64_t gold = ProfileGold(12345);
    std::string second = Run(30, &r);
    EXPECT_NE(second.find("scene UIScenes"), std::string::npos) << second;
    EXPECT_EQ(r.errors, 0) << second;
    // Compared with the balance returned earlier and not with 12345, as a new profile may start
    // with gold of its own. The launch in between must neither reset nor change it.
    EXPECT_EQ(ProfileGold(0), gold);
}

}  // namespace
