// The settings screen from the main menu's settings button: the music switch saved in the
// profile and muting the lobby music, a confirm without a pick only slides back, and the text
// refresh reaching every lobby screen there is while a missing one stops nothing.
#include "lobby/set_up.h"

#include <gtest/gtest.h>

#include "data/player_data_manage.h"
#include "economy/achive_layer.h"
#include "economy/chest_box_layer.h"
#include "economy/mail_cont.h"
#include "economy/mail_layer.h"
#include "economy/task_cont_layer.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/ui.h"
#include "lobby/challenge_layer.h"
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

// A text of each screen the refresh reaches, in its order; null when the screen is gone.
std::vector<std::pair<const char*, engine::Text*>> RefreshedTexts() {
    LevelInformation* level = LevelInformation::_instence();
    AchiveLayer* achievements = AchiveLayer::_instense_.Get();
    TaskContLayer* task = TaskContLayer::_instense_.Get();
    MailLayer* mail = MailLayer::_instence();
    MailCont* letter = MailCont::_instence();
    ChestBoxLayer* chests = ChestBoxLayer::_instenc();
    ChallengeLayer* challenge = ChallengeLayer::_instence.Get();
    return {{"player level panel", level ? level->_title.Get() : nullptr},
            {"achievements", achievements ? achievements->_title.Get() : nullptr},
            {"task detail", task ? task->_rewardText.Get() : nullptr},
            {"main menu", Menu().set_title_text.Get()},
            {"settings", S().LocalLange.Get()},
            {"mail", mail ? mail->_eventText.Get() : nullptr},
            {"mail detail", letter ? letter->_rewardText.Get() : nullptr},
            {"chests", chests ? chests->_titleText.Get() : nullptr},
            {"challenge", challenge ? challenge->challengeText.Get() : nullptr}};
}

// With every lobby screen present each is refreshed; a screen taken away (the first, then one
// in the middle, which takes its letter detail with it) is skipped and every one after it is
// still refreshed.
TEST(SetUp, UpdataAllTextRefreshesEveryScreenAndSkipsAMissingOne) {
    SetUpWorld w;
    const auto refreshed = [&](size_t expected) {
        size_t present = 0;
        for (auto& [name, text] : RefreshedTexts())
            if (text) text->SetText("stale");
        S().UpdataAllText();
        for (auto& [name, text] : RefreshedTexts()) {
            if (!text) continue;
            ++present;
            EXPECT_NE(text->GetText(), "stale") << name;
            EXPECT_FALSE(text->GetText().empty()) << name;
        }
        EXPECT_EQ(present, expected);
    };
    refreshed(9);
    EXPECT_EQ(S().LocalLange->GetText(), "繁體中文");
    engine::Destroy(LevelInformation::_instence()->GetGameObject());
    w.Step();
    ASSERT_FALSE(LevelInformation::_instence());
    refreshed(8);
    engine::Destroy(MailLayer::_instence()->GetGameObject());
    w.Step();
    ASSERT_FALSE(MailLayer::_instence());
    refreshed(6);  // the mail window and the letter detail within it
}

}  // namespace
