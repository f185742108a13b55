// The endless and boss result screen in a special-stage battle: opened once by the squad's
// wipe-out, the count against the best, the star bar with its diamonds, the better reward paid
// once, and home with no sound left looping.
#include "battle_ui/super_settlement.h"

#include "lobby/special_stage_data_manage.h"
#include "platform/load_ad_control.h"
#include "services/audio_manager.h"
#include "settlement_world.h"

namespace settlement_test {
namespace {

// Runs a special-stage battle, loses it by wiping out the squad, and checks the result screen that
// opens. Open builds the world for one type, 1 for endless and 2 for boss, with saved bests of 300
// kills and 4 bosses; the test then sets its figures, calls Lose and steps time until the rolls
// are done. Diamonds are compared with the amount held before the loss, and the counting sounds
// are followed through the shared audio manager.
const std::string kSuper = "SuperSettlement/GameOverWin/settlement_plane/";

class SuperScreen : public ::testing::Test {
  protected:
    // Called from the test body because the type differs per test. The special-stage flag and type
    // must be saved before the battle loads, and the bests before the run ends, since the result
    // is measured against them.
    void Open(int type) {
        world.Launch();
        host::SubstituteSdkSettings settings;
        settings.answerFrames = 5;
        sdk = &host::SubstituteSdk::Install(settings);
        RegisterGame();
        CreatePersistentRoot();
        world.Step(2);
        auto& sp = SpecialStageDataManage::_instance->_save_data;
        sp.is_special_stage = true;
        sp.special_type = type;
        world.Profile()._save_data.specialStage_monster_number = 300;
        world.Profile()._save_data.specialStage_boss_number = 4;
        ASSERT_TRUE(world.LoadBattleScreen(1001, type));
        ASSERT_TRUE(SuperSettlement::_SuperSettlement);
        ASSERT_TRUE(world.PastTheStart());
    }
    void Lose() {
        // Goes from the last member down, so the indexes still to come hold even if a fallen
        // member leaves the list.
        for (size_t i = world.Squad()._soldiers.size(); i-- > 0;)
            world.Member(i).PlayerHit(1000000);
        world.StepSeconds(2.5);
    }
    std::string TextAt(const std::string& path) {
        engine::Transform* t = engine::UI::FindWidget(kSuper + path);
        auto* text = t ? t->GetGameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    bool Shown(const std::string& path) {
        engine::Transform* t = engine::UI::FindWidget(kSuper + path);
        return t && t->GetGameObject()->ActiveInHierarchy();
    }
    // Counts the looping sources that are playing the counting sound now; a source that is kept
    // but stopped does not count.
    static int CountLoops() {
        int n = 0;
        for (const auto& l : AudioManager::_instance->AudioSourceLoops)
            if (l.EffectSoundTypeLoop == EffectSoundType::CountEffect && l.AudioSourceloop &&
                l.AudioSourceloop->IsPlaying())
                ++n;
        return n;
    }
    void AnswerAll() {
        ASSERT_TRUE(world.E().RunUntil([this] { return sdk->AdsShowing() == 0; }, 600));
        world.Step(2);
    }

    testing_support::BattleWorld world;
    host::SubstituteSdk* sdk = nullptr;
};

TEST_F(SuperScreen, AnEndlessRunLostShowsItsKillsAgainstTheBestWithTwoDiamondsFlown) {
    Open(1);
    // 450 passes 150 and 400 but not 800, which makes two stars, worth 10 + 15 = 25 diamonds. It
    // also beats the saved best of 300.
    world.Stage().kill_enemy = 450;  // two of the thresholds 150, 400, 800
    world.Stage().gold_number = 300;
    world.Stage().exp_number = 20;
    const int64_t diamonds = world.Profile()._save_data.Diamonds;
    Lose();
    // A second request (the leave button after the wipe-out) changes nothing.
    SuperSettlement::_SuperSettlement->SurperSettlementInterface();
    world.StepSeconds(10);
    EXPECT_EQ(TextAt("killNumber"), "450");
    EXPECT_EQ(TextAt("historyscore"), "450");  // the new best
    EXPECT_TRUE(Shown("new_Record"));
    EXPECT_EQ(TextAt("diam_text"), "×25");  // 10 + 15
    EXPECT_EQ(world.Profile()._save_data.Diamonds, diamonds + 25);
    EXPECT_EQ(TextAt("kill_text"), ReadTextConfig::_instance->GetTextLanguage("UI", "Kill2"));
    // The end of the run clears the flag, so the next battle is not taken for a special stage.
    EXPECT_FALSE(SpecialStageDataManage::_instance->_save_data.is_special_stage);
    EXPECT_TRUE(Shown("backhome_button"));
    EXPECT_EQ(CountLoops(), 0);

    // The better reward pays once, and its rolls show the doubled figures.
    ASSERT_TRUE(Shown("Better_Reward"));
    ASSERT_TRUE(engine::UI::ClickWidget(kSuper + "Better_Reward"));
    ASSERT_FALSE(engine::UI::ClickWidget(kSuper + "Better_Reward"));  // under the overlay
    AnswerAll();
    world.StepSeconds(2);
    // The first 25 came with the result and the video adds 25 more, so 50 in all.
    EXPECT_EQ(world.Profile()._save_data.Diamonds, diamonds + 50);
    EXPECT_EQ(TextAt("diam_text"), "50");
    EXPECT_TRUE(Shown("Gray_Mask"));
    EXPECT_FALSE(Shown("Better_Reward"));
    // The button is hidden now, so the handler is called directly; no new ad may start and the
    // diamonds must stay put.
    SuperSettlement::_SuperSettlement->BetterReward();
    AnswerAll();
    EXPECT_EQ(world.Profile()._save_data.Diamonds, diamonds + 50);
    EXPECT_EQ(CountLoops(), 0);
}

TEST_F(SuperScreen, ABossRunWithoutAKillEarnsNoStarAndHomeLeavesNoSoundLooping) {
    Open(2);
    Lose();
    // Lose already stepped 2.5 seconds, so this lands in the middle of the rolls. Hearing the
    // sound here gives the later counts of zero their meaning.
    world.StepSeconds(0.8f);  // the rolls are still counting
    EXPECT_GT(CountLoops(), 0);
    world.StepSeconds(6);
    EXPECT_EQ(TextAt("kill_text"), ReadTextConfig::_instance->GetTextLanguage("UI", "KillBoss"));
    EXPECT_EQ(TextAt("killNumber"), "0");
    // With no boss killed the saved best of 4 stands and no record is shown.
    EXPECT_EQ(TextAt("historyscore"), "4");
    EXPECT_FALSE(Shown("new_Record"));
    EXPECT_EQ(TextAt("diam_text"), "×0");
    EXPECT_FALSE(Shown("Better_Reward"));  // nothing earned
    ASSERT_TRUE(engine::UI::ClickWidget(kSuper + "backhome_button"));
    world.Step(5);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "UIScenes");
    // The audio manager outlives the battle scene, so a loop left running would still be heard in
    // the lobby.
    EXPECT_EQ(CountLoops(), 0);
}

}  // namespace
}  // namespace settlement_test
