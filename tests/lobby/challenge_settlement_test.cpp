// The challenge result screen in a challenge battle: opened once, a defeat spends an attempt,
// the medals rolled and doubled once for a video, and back to the lobby with no sound looping.
#include "lobby/challenge_settlement.h"

#include "enemies/battle_ui_calls.h"
#include "host/substitute_sdk.h"
#include "lobby/challenge_stage_manage.h"
#include "scenes/game_registry.h"
#include "scenes/persistent_root.h"
#include "services/audio_manager.h"
#include "support/battle_world.h"

namespace {

const std::string kPlane = "ChallengeSettlement/GameOver_Plane/ChallengeSettlement_Plane/";

class ChallengeResult : public ::testing::Test {
  protected:
    // The order matters: Save() goes through ChallengeStageManage::_instance, so the persistent
    // root is created and stepped first, and the attempt is set before the battle loads. A failed
    // assertion here keeps the test body from running.
    void SetUp() override {
        world.Launch();
        host::SubstituteSdkSettings settings;
        // Long enough for the video to be still running when a test presses the button a second
        // time.
        settings.answerFrames = 5;
        sdk = &host::SubstituteSdk::Install(settings);
        RegisterGame();
        CreatePersistentRoot();
        world.Step(2);
        auto& c = Save();
        c._is_open = true;
        c._open_time = engine::Clock::Now().ToString();
        // A single attempt, so one defeat is enough to reach 0 and close the mode.
        c._play_time = 1;
        ASSERT_TRUE(world.LoadBattleScreen(1001, 3));
        ASSERT_TRUE(ChallengeSettlement::_ChallengeSettlement);
        ASSERT_TRUE(world.PastTheStart());
    }
    static ChallengeStageSaveData& Save() { return ChallengeStageManage::_instance->_save_data; }
    std::string TextAt(const std::string& path) {
        engine::Transform* t = engine::UI::FindWidget(kPlane + path);
        auto* text = t ? t->GetGameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // Counts the loops of the rolling-number sound that are playing now; entries without a source
    // are skipped.
    static int CountLoops() {
        int n = 0;
        for (const auto& l : AudioManager::_instance->AudioSourceLoops)
            if (l.EffectSoundTypeLoop == EffectSoundType::CountEffect && l.AudioSourceloop &&
                l.AudioSourceloop->IsPlaying())
                ++n;
        return n;
    }

    testing_support::BattleWorld world;
    host::SubstituteSdk* sdk = nullptr;
};

TEST_F(ChallengeResult, ADefeatSpendsTheLastAttemptOnceAndClosesTheMode) {
    // Runs from the last member down, so the indexes still to come stay valid if a hit shortens
    // the list.
    for (size_t i = world.Squad()._soldiers.size(); i-- > 0;) world.Member(i).PlayerHit(1000000);
    world.StepSeconds(2.5);
    // The leave button after the wipe-out asks again: nothing more is spent.
    ChallengeSettlement::_ChallengeSettlement->ChallengeSettlementInterface(SettlementType::defeat);
    world.StepSeconds(5);
    EXPECT_EQ(Save()._play_time, 0);
    EXPECT_FALSE(Save()._is_open);
    EXPECT_EQ(ChallengeSettlement::_ChallengeSettlement->settlement_Image->GetSprite()->Path(),
              "UI/Settlement/defeat");
    // The spent attempt must be in the save file too, not just in memory.
    auto saved = engine::json::Parse(world.ReadSave(ChallengeStageManage::kSaveFile));
    EXPECT_EQ(saved["_play_time"], 0);
    EXPECT_EQ(CountLoops(), 0);
    ASSERT_TRUE(engine::UI::ClickWidget(kPlane + "BackButton"));
    world.Step(5);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "UIScenes");
}

TEST_F(ChallengeResult, AVictoryRollsTheMedalsAndTheVideoDoublesThemOnce) {
    world.Stage().merit_number = 7;
    world.Stage().gold_number = 120;
    // Read before the screen opens, since the medals are credited while it shows.
    const int64_t merit = world.Profile()._save_data.Merit;
    EnemiesToBattleUi::ChallengeVictoryInterface();
    world.StepSeconds(0.9f);  // the rolls still count: leaving now stops their sound
    // Proves that the sound does start, without which the check for no loops at the end would mean
    // nothing.
    EXPECT_GT(CountLoops(), 0);
    world.StepSeconds(4);
    EXPECT_EQ(Save()._play_time, 1);  // a victory spends no attempt
    EXPECT_EQ(TextAt("medal/medal_Text"), "7");
    // Only the prefix of the coin text is checked, not the amount.
    EXPECT_EQ(TextAt("getcoin_Text").substr(0, 2), " +");
    EXPECT_EQ(world.Profile()._save_data.Merit, merit + 7);
    ASSERT_TRUE(engine::UI::ClickWidget(kPlane + "Better_Reward"));
    ChallengeSettlement::_ChallengeSettlement->BetterReward();  // a second press asks nothing
    // The reward waits for the video to end, so both presses above fall within one showing and
    // lead to a single ClickAd.
    ASSERT_TRUE(world.E().RunUntil([this] { return sdk->AdsShowing() == 0; }, 600));
    world.StepSeconds(2);
    EXPECT_EQ(sdk->CallsOf("ClickAd").size(), 1u);
    // Doubling pays the rolled 7 once more: 7 + 7 = 14 over the starting amount.
    EXPECT_EQ(world.Profile()._save_data.Merit, merit + 14);
    EXPECT_EQ(TextAt("medal/medal_Text"), "14");
    // A press after the doubling must pay nothing; another reward would bring the gain to 21.
    ChallengeSettlement::_ChallengeSettlement->BetterReward();
    world.StepSeconds(1);
    EXPECT_EQ(world.Profile()._save_data.Merit, merit + 14);
    EXPECT_EQ(CountLoops(), 0);
}

}  // namespace
