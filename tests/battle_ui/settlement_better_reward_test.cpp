// The better reward of the ordinary result screen: paid by a rewarded video once, refused
// answers grant nothing and free the button, and free only on the run that wins the guided
// first stage.
#include <gtest/gtest.h>

#include "battle_ui/settlement_world.h"
#include "platform/load_ad_control.h"
#include "platform/rewarded_video_request.h"
#include "services/audio_manager.h"

namespace settlement_test {
namespace {

// Plays the better reward of a won stage 1001 against the substitute SDK and checks the gold, the
// chests and the widgets after each answer. A test sets the run's figures with Win, waits out the
// animations with Settle, asks for the reward, and where a video is due lets AnswerAll step the
// world until no ad is showing. The win pays by itself, so an expected total is the gold read at
// the start, plus that pay, plus the second pay once the reward is granted. SDK settings have to
// be in place before the press they are meant for.
class BetterReward : public SettlementWorld {
  protected:
    // The ids keep the order of the save data, so comparing the whole list also pins which chest
    // sits in which place.
    std::vector<int> HeldChests() {
        std::vector<int> ids;
        for (const auto& c : ChestDataManage::_instance->_save_data) ids.push_back(c->_chest_id);
        return ids;
    }
    engine::UIClickResult Press() { return engine::UI::ClickWidget(kWin + kButtons + "更多奖励"); }
    static LoadADControl& Overlay() { return *LoadADControl::_instance; }
    // Reads the object's own active flag and ignores its parents; an empty reference counts as not
    // up.
    static bool Up(const engine::Ref<engine::GameObject>& g) { return g && g->ActiveSelf(); }
    static std::string FailureText() {
        engine::Transform* t = Overlay().LoadFailed->GetTransform()->Find("文本1");
        return t ? t->GetGameObject()->GetComponent<engine::Text>()->GetText() : "<none>";
    }
};

TEST_F(BetterReward, ASuccessPaysTheRunAgainUpgradesItsChestsAndDoublesTheFigures) {
    const int64_t gold = world.Profile().GetGoldNumber();
    Win(1000, 0, 1500);  // three stars: chests 1001, 1001, 1002
    Settle();
    EXPECT_EQ(HeldChests(), (std::vector<int>{1001, 1001, 1002}));
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 1500);

    ASSERT_TRUE(Press());
    EXPECT_TRUE(Up(Overlay().Loading));
    AnswerAll();
    EXPECT_FALSE(Up(Overlay().Loading));
    EXPECT_FALSE(Up(Overlay().Gray_Mask));
    // The win paid 1500. The video pays those 1500 again and adds the coin from GameingCoin, which
    // the win alone had not paid.
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 3000 + SettlementCalls::GameingCoin());
    // Each chest moves up one id in place, 1001 to 1002 and 1002 to 1003. The list stays at three,
    // so chests are replaced and none is added.
    EXPECT_EQ(HeldChests(), (std::vector<int>{1002, 1002, 1003}));
    // Reading the file back proves the upgrade was written out, not just changed in memory.
    auto saved = engine::json::Parse(world.ReadSave(ChestDataManage::kSaveFile));
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2]["_chest_id"], 1003);
    EXPECT_TRUE(Shown(kWin + kButtons + "灰色按钮"));
    EXPECT_FALSE(Shown(kWin + kButtons + "更多奖励"));

    // The chest-upgrade clip of each shown slot in turn shows its upgraded chest.
    world.StepSeconds(3);
    EXPECT_EQ(Screen().boxup_index, 3);
    const char* pictures[] = {"UI/Box/2", "UI/Box/2", "UI/Box/3"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Widget(kWin + "宝箱栏/宝箱位" + std::to_string(i + 1) + "/宝箱")
                      ->GetComponent<engine::Image>()
                      ->GetSprite()
                      ->Path(),
                  pictures[i]);

    // The doubled figure is 2 x 1500 and leaves out the scene's coin, which is doubled on a line
    // of its own; the experience goes from 40 to 80.
    EXPECT_EQ(TextAt(kWin + kButtons + "得到金币数量"), SettlementCalls::UnitConversion(3000));
    EXPECT_EQ(TextAt(kWin + kButtons + "经验奖励数量"), SettlementCalls::UnitConversion(80));
    EXPECT_EQ(TextAt(kWin + kButtons + "场景中得到的金币"),
              " +" + SettlementCalls::UnitConversion(2 * SettlementCalls::GameingCoin()));

    // A second press, or a second answer, pays nothing more.
    const size_t clicks = sdk->CallsOf("ClickAd").size();
    // Called directly because the button is hidden by now, so a click could not reach the handler.
    Screen().BetterReward();
    EXPECT_EQ(sdk->CallsOf("ClickAd").size(), clicks);
    // A success, code 0, is sent straight over the bridge with no request pending, so it must find
    // nothing to pay.
    engine::NativeBridge::SendMessage(sdk->CallObject(), "AdCallback",
                                      R"({"code":0,"type":"video","positionName":"double_mfzs"})");
    world.Step(2);
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 3000 + SettlementCalls::GameingCoin());
    EXPECT_EQ(HeldChests(), (std::vector<int>{1002, 1002, 1003}));
}

// One way for the video to end without a reward. With ready false the ad is not there to be shown,
// so sdkCode plays no part; that case keeps the success code 0 to show that readiness alone
// refuses.
struct Refusal {
    const char* name;
    bool ready;   // the placement holds an ad
    int sdkCode;  // the SDK's answer once the ad was shown
};

class RefusedVideo : public BetterReward, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedVideo, GrantsNothingAndTheButtonWorksAgain) {
    const int64_t gold = world.Profile().GetGoldNumber();
    Win(1000, 0, 1500);
    Settle();
    sdk->Settings().adReady["double_mfzs"] = GetParam().ready;
    sdk->Settings().adCallbackCode = GetParam().sdkCode;
    ASSERT_TRUE(Press());
    // In the not-ready case no ad is showing, so the wait ends at once and just its two closing
    // frames run.
    AnswerAll();
    EXPECT_FALSE(Screen().is_LookAD);
    EXPECT_FALSE(RewardedVideoRequest::IsPending());
    EXPECT_TRUE(Up(Overlay().LoadFailed));
    // The mask stays up behind the failure panel, while after a success both the mask and the
    // loading panel are gone.
    EXPECT_TRUE(Up(Overlay().Gray_Mask));
    EXPECT_EQ(FailureText(), "加载失败");
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 1500);
    EXPECT_EQ(HeldChests(), (std::vector<int>{1001, 1001, 1002}));
    EXPECT_FALSE(Shown(kWin + kButtons + "灰色按钮"));
    // Gives a roll to doubled figures time to finish, had one been started by mistake, before the
    // plain 1500 is checked.
    world.StepSeconds(1.5);
    EXPECT_EQ(TextAt(kWin + kButtons + "得到金币数量"), SettlementCalls::UnitConversion(1500));

    // Once the failure is closed the button asks again.
    ASSERT_TRUE(engine::UI::ClickWidget(Overlay().LoadFailed->GetTransform()->Find("关闭")));
    // Both settings are put back because a case may have spoiled either one.
    sdk->Settings().adReady["double_mfzs"] = true;
    sdk->Settings().adCallbackCode = 0;
    ASSERT_TRUE(Press());
    AnswerAll();
    // The same total as a success at the first press: the refusal neither paid anything nor used
    // up the reward.
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 3000 + SettlementCalls::GameingCoin());
}

INSTANTIATE_TEST_SUITE_P(Answers, RefusedVideo,
                         ::testing::Values(Refusal{"NotReady", false, 0},
                                           Refusal{"Failed", true, 2}, Refusal{"Refused", true, 3},
                                           Refusal{"AnyOtherCode", true, -7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BetterReward, AWaitTheOverlayGivesUpOnEndsTheRequestAndALateSuccessPaysNothing) {
    const int64_t gold = world.Profile().GetGoldNumber();
    Win(1000, 0, 1500);
    Settle();
    // The SDK answers success only after the overlay's minute of waiting.
    sdk->Settings().answerFrames = 70 * 60;
    engine::AudioSource& music = *AudioManager::_instance->BG_audiosourse;
    // The music must be audible beforehand, or finding it muted later would prove nothing about
    // the ad.
    ASSERT_FALSE(music.Mute());
    ASSERT_TRUE(Press());
    world.StepSeconds(2);
    EXPECT_TRUE(music.Mute()) << "silent while the ad plays";
    world.StepSeconds(59);
    EXPECT_TRUE(Up(Overlay().LoadFailed));
    EXPECT_EQ(FailureText(), "加载失败");
    EXPECT_FALSE(Screen().is_LookAD);
    EXPECT_FALSE(RewardedVideoRequest::IsPending());
    EXPECT_FALSE(music.Mute()) << "the sound comes back with the give-up";

    AnswerAll();  // the late success
    // The request ended with the give-up, so the success that arrives afterwards has nothing to
    // complete and the gold stays at the win's own pay.
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 1500);
    EXPECT_FALSE(Shown(kWin + kButtons + "灰色按钮"));

    // The button works again.
    ASSERT_TRUE(engine::UI::ClickWidget(Overlay().LoadFailed->GetTransform()->Find("关闭")));
    sdk->Settings().answerFrames = 5;
    ASSERT_TRUE(Press());
    AnswerAll();
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 3000 + SettlementCalls::GameingCoin());
}

TEST_F(BetterReward, APressPlaysTheVideoBehindTheOverlayAndASecondPressIsIgnored) {
    const int64_t gold = world.Profile().GetGoldNumber();
    Win(1000, 0, 1500);
    Settle();
    // Counting starts here because the victory report also goes out as a ClickAd call and must not
    // be taken for the press.
    const size_t calls = sdk->Calls().size();
    ASSERT_TRUE(engine::UI::ClickWidget(kWin + kButtons + "更多奖励"));
    EXPECT_TRUE(Screen().is_LookAD);
    // The overlay may hang at the root or under GameServices, so either path will do.
    EXPECT_TRUE(Shown("LoadADControl/Loading") || Shown("GameServices/LoadADControl/Loading"));
    Screen().BetterReward();  // pending: ignored
    int clicks = 0;
    for (const auto& c : SdkCalls(calls)) clicks += c.rfind("ClickAd", 0) == 0;
    EXPECT_EQ(clicks, 1);
    AnswerAll();
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 3000 + SettlementCalls::GameingCoin());
    EXPECT_TRUE(Shown(kWin + kButtons + "灰色按钮"));
}

TEST_F(BetterReward, APressWithNoVideoReadyFailsAtOnceAndLeavesTheButtonFree) {
    sdk->Settings().adReady["double_mfzs"] = false;
    const int64_t gold = world.Profile().GetGoldNumber();
    Win(1000, 0, 1500);
    Settle();
    // The flag is checked before any frame is stepped: with no ad ready the refusal comes within
    // the call itself. The failure panel gets two frames to appear.
    Screen().BetterReward();
    EXPECT_FALSE(Screen().is_LookAD);
    world.Step(2);
    EXPECT_TRUE(Up(Overlay().LoadFailed));
    EXPECT_EQ(FailureText(), "加载失败");
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 1500);
    EXPECT_EQ(HeldChests(), (std::vector<int>{1001, 1001, 1002}));
}

TEST_F(BetterReward, TheGuidedFirstWinIsFreeAndOnlyThatRun) {
    // Step 0 has to be set before the win, because the win itself moves the guide to 1 and marks
    // the run as free.
    world.Profile().SetGuideStep(0);
    const int64_t gold = world.Profile().GetGoldNumber();
    Win(1000, 0, 1500);
    EXPECT_TRUE(Screen().IsGuideFreeRun());
    EXPECT_EQ(world.Profile().GetGuideSetp(), 1);
    // The guided win is raised as it ends; the screen shows the plain figures first.
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 3000);
    Settle();
    EXPECT_EQ(TextAt(kWin + kButtons + "得到金币数量"), SettlementCalls::UnitConversion(1500));
    EXPECT_TRUE(Shown(kWin + kButtons + "更多奖励"));
    EXPECT_FALSE(Shown(kWin + kButtons + "更多奖励/AD图标"));
    // The way back is withheld until the free reward has been pressed, so the guide cannot be left
    // early.
    EXPECT_FALSE(Shown(kWin + kButtons + "返回按钮"));

    ASSERT_TRUE(engine::UI::ClickWidget(kWin + kButtons + "更多奖励"));
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 3000);  // already paid
    EXPECT_TRUE(Shown(kWin + kButtons + "返回按钮"));
    // Looks at the icon's own flag, so the result does not depend on whether the button above it
    // is still shown.
    EXPECT_TRUE(Widget(kWin + kButtons + "更多奖励/AD图标")->ActiveSelf());
    world.StepSeconds(1.5);
    EXPECT_EQ(TextAt(kWin + kButtons + "得到金币数量"), SettlementCalls::UnitConversion(3000));
}

TEST_F(BetterReward, ALaterRunWithTheGuideStillAtOnePaysByVideo) {
    // The guide step is 1, the same value the guided win leaves behind. This shows that being free
    // belongs to the run that made the change, not to the step number.
    world.Profile().SetGuideStep(1);
    const int64_t gold = world.Profile().GetGoldNumber();
    Win(1000, 0, 1500);
    EXPECT_FALSE(Screen().IsGuideFreeRun());
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 1500);
    Settle();
    EXPECT_TRUE(Shown(kWin + kButtons + "返回按钮"));
    EXPECT_TRUE(Shown(kWin + kButtons + "更多奖励/AD图标"));
    ASSERT_TRUE(engine::UI::ClickWidget(kWin + kButtons + "更多奖励"));  // a video, not free
    // The press alone pays nothing; the second pay waits for the SDK's answer.
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 1500);
    AnswerAll();
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 3000 + SettlementCalls::GameingCoin());
}

}  // namespace
}  // namespace settlement_test
