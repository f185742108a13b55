// The settings screen from the main menu's settings button: the music switch saved in the
// profile and muting the lobby music, a confirm without a pick only slides back, and the text
// refresh reaching every lobby screen there is while a missing one stops nothing.
#include "lobby/set_up.h"

#include <gtest/gtest.h>

#include "data/player_data_manage.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/ui.h"
#include "lobby/level_information.h"
#include "services/audio_manager.h"
#include "support/lobby_world.h"

namespace {

using namespace testing_support;

SetUp& S() {
    return *SetUp::_SetUp;
}

struct SetUpWorld : LobbyWorld {
    SetUpWorld() {
        Profile(1003, 2);
        OpenLobby();
        StepSeconds(1);
        EXPECT_TRUE(engine::UI::ClickWidget(Menu().SetButton->GetTransform()));
        Step();
    }
};

TEST(SetUp, TheMusicSwitchIsSavedAndMutesTheLobbyMusic) {
    SetUpWorld w;
    ASSERT_TRUE(S().SetupPlane->ActiveSelf());
    EXPECT_EQ(S().LocalLange->GetText(), "繁體中文");
    ASSERT_TRUE(engine::UI::ClickWidget(S().music_open->GetTransform()));
    EXPECT_EQ(w.SaveJson("PlayerDataManage.json").at("is_Music"), 0);
    EXPECT_TRUE(AudioManager::_instance->BG_audiosourse->Mute());
    EXPECT_TRUE(S().music_close->ActiveSelf());
    EXPECT_FALSE(S().music_open->ActiveSelf());
    ASSERT_TRUE(engine::UI::ClickWidget(S().music_close->GetTransform()));
    EXPECT_EQ(w.SaveJson("PlayerDataManage.json").at("is_Music"), 1);
    EXPECT_FALSE(AudioManager::_instance->BG_audiosourse->Mute());
}

TEST(SetUp, StartingWithMusicOffShowsTheOffLookAndTheMusicStartsMuted) {
    LobbyWorld w;
    w.WriteSave(
        "PlayerDataManage.json",
        Json{{"stage_id", 1003}, {"stage_level", 2}, {"guideSetp", 2}, {"is_Music", 0}}.dump());
    w.OpenLobby();
    w.StepSeconds(1);
    EXPECT_TRUE(S().music_close->ActiveSelf());
    EXPECT_TRUE(AudioManager::_instance->BG_audiosourse->Mute());
}

TEST(SetUp, AConfirmWithoutAPickOnlySlidesBack) {
    SetUpWorld w;
    ASSERT_TRUE(engine::UI::ClickWidget("Canvas/SetUp/SetupPlane/SetUpNode/LanguageButton"));
    w.StepSeconds(0.4);
    ASSERT_TRUE(engine::UI::ClickWidget(S().ComFirmButton->GetTransform()));
    w.StepSeconds(0.6);
    EXPECT_NEAR(S().SetUpNode->GetTransform()->LocalPosition().x, 0, 0.01);
    EXPECT_NEAR(S().LauNode->GetTransform()->LocalPosition().x, 600, 0.01);
    EXPECT_EQ(S().LocalLange->GetText(), "繁體中文");
}

// With every lobby screen present each is refreshed; a screen taken away is skipped and the
// ones after it are still refreshed.
TEST(SetUp, UpdataAllTextRefreshesEveryScreenAndSkipsAMissingOne) {
    SetUpWorld w;
    Menu().set_title_text->SetText("stale");
    S().LocalLange->SetText("stale");
    S().UpdataAllText();
    EXPECT_NE(Menu().set_title_text->GetText(), "stale");
    EXPECT_EQ(S().LocalLange->GetText(), "繁體中文");
    engine::Destroy(LevelInformation::_instence()->GetGameObject());
    w.Step();
    ASSERT_FALSE(LevelInformation::_instence());
    Menu().set_title_text->SetText("stale");
    S().LocalLange->SetText("stale");
    S().UpdataAllText();
    EXPECT_NE(Menu().set_title_text->GetText(), "stale");
    EXPECT_EQ(S().LocalLange->GetText(), "繁體中文");
}

}  // namespace
