// The attribute bonus pop-up in a battle: it comes by itself once the countdown has ended
// (not in the guided first battle), the free 5 % bonus at once with time frozen, the video
// offer by its own placement's readiness, a failed video, and closing.
#include "battle_ui/add_attribute.h"

#include <gtest/gtest.h>

#include "battle_ui/battle_ui_services.h"
#include "battle_ui/gaming_ui_control.h"
#include "battle_ui/settlement_world.h"
#include "battle_ui/ui_build.h"
#include "engine/ui/ui_all.h"
#include "platform/load_ad_control.h"
#include "platform/rewarded_video_request.h"
#include "support/battle_world.h"

using testing_support::BattleWorld;

namespace {

// Paths handed to At are relative to the AddAttribute node of the battle screen, so the tests name
// only the part below it.
class Attribute : public testing_support::BattleScreenTest {
  protected:
    // Dereferences the shared instance unchecked, so it may be called only while a battle screen
    // with the pop-up is loaded.
    AddAttribute& Pop() { return *AddAttribute::_intance; }
    engine::GameObject* At(const std::string& path) {
        return UiBuild::Child(GamingUIControl::_GamingUIControl->GetGameObject(),
                              "AddAttribute/" + path);
    }
};

}  // namespace

TEST_F(Attribute, OpeningGrantsTheFreeBonusFreezesTimeAndOffersTheVideoByItsPlacement) {
    // The count is taken first and compared as a difference, so readiness questions asked before
    // this opening don't matter, while the opening itself must add exactly one.
    const int asked = BattleUiCallTrace::Count("IsVideoReady", AddAttribute::kVideoType);
    Pop().OpenAddAttributeAD();
    EXPECT_EQ(BattleUiCallTrace::Count("IsVideoReady", AddAttribute::kVideoType), asked + 1);
    // The kind of bonus can differ from run to run, so only its range of 1 to 3 is checked.
    EXPECT_GE(Pop().rang_attribute, 1);
    EXPECT_LE(Pop().rang_attribute, 3);
    EXPECT_TRUE(At("addAttribute_icon_plane/属性提示图标1")->ActiveSelf());
    EXPECT_EQ(
        UiBuild::ChildText(At("addAttribute_icon_plane/属性提示图标1"), "加成数值")->GetText(),
        "5%");
    EXPECT_FALSE(At("addAttribute_AD_plane/更多奖励")->ActiveSelf())
        << "no video ready without the video service";
    world.Step(2);
    EXPECT_EQ(engine::Time::TimeScale(), 0);

    // Without the video service the video fails at once and grants nothing; the pop-up stays.
    Pop().OpenAddAttributeSure();
    // The request is counted even though it fails, and no request is left pending, so a later
    // press isn't held up by this one.
    EXPECT_EQ(BattleUiCallTrace::Count("RequestVideo", AddAttribute::kVideoType), 1);
    EXPECT_FALSE(RewardedVideoRequest::IsPending());
    EXPECT_FALSE(At("addAttribute_icon_plane/属性提示图标2")->ActiveSelf());
    world.Step(2);
    EXPECT_EQ(engine::Time::TimeScale(), 0);

    // The video shown through grants the 20 % bonus.
    Pop().ADAddAttributeSureCallBack();
    // The success callback is called directly here, without a video, so this part checks only what
    // the grant does to the screen.
    EXPECT_EQ(
        UiBuild::ChildText(At("addAttribute_icon_plane/属性提示图标2"), "加成数值")->GetText(),
        "20%");
    EXPECT_TRUE(At("addAttribute_sure_plane")->ActiveSelf());
    const std::string page = UiBuild::ChildText(At("addAttribute_sure_plane"), "提示")->GetText();
    // Only the last three characters are compared, which keeps the test independent of the bonus
    // name in front. A text shorter than three characters would make substr throw.
    EXPECT_EQ(page.substr(page.size() - 3), "20%");

    ASSERT_TRUE(engine::UI::ClickWidget(At("addAttribute_sure_plane/确认按钮")->GetTransform()));
    // Time must run again within the click itself, before another frame is stepped; the panes are
    // checked only half a second later.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    world.StepSeconds(0.5);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(At("addAttribute_sure_plane")->ActiveSelf());
    EXPECT_FALSE(At("mask_plane")->ActiveSelf());
}

namespace {

// Battle scenes of stage 1001 whose start is not stepped past.
class AttributeAtStart : public ::testing::Test {
  protected:
    // Returns whether the battle screen loaded, so each test can stop there. With guideDone false
    // the battle is the guided first one.
    bool Start(bool guideDone) {
        world.Launch(guideDone);
        return world.LoadBattleScreen(1001);
    }
    // A pop-up that doesn't exist counts as not open, so this can be polled from the first frame.
    static bool Open() {
        return AddAttribute::_intance && AddAttribute::_intance->is_open_addattribute;
    }
    BattleWorld world;
};

}  // namespace

TEST_F(AttributeAtStart, ThePopUpComesByItselfHalfASecondAfterTheCountdown) {
    ASSERT_TRUE(Start(true));
    // Checked on each frame of the countdown, so an opening that lasted a single frame would be
    // caught too. The assertion leaves the test at the first one.
    while (GamingUIControl::_GamingUIControl->IsCounting()) {
        ASSERT_FALSE(Open()) << "not during the countdown";
        world.Step();
    }
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // The two waits bracket the delay: still closed 0.1 s before kOpenDelay, open by 0.1 s after
    // it.
    world.StepSeconds(AddAttribute::kOpenDelay - 0.1);
    EXPECT_FALSE(Open());
    world.StepSeconds(0.2);
    ASSERT_TRUE(Open());
    auto* icon = UiBuild::Child(GamingUIControl::_GamingUIControl->GetGameObject(),
                                "AddAttribute/addAttribute_icon_plane/属性提示图标1");
    EXPECT_TRUE(icon->ActiveSelf()) << "the free bonus is granted at once";
    world.Step();
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    // The count covers the whole test, so a second opening in these five seconds would raise it to
    // 2.
    world.StepSeconds(5);
    EXPECT_EQ(BattleUiCallTrace::Count("IsVideoReady", AddAttribute::kVideoType), 1)
        << "it comes once";
}

TEST_F(AttributeAtStart, TheGuidedFirstBattleHasNoPopUp) {
    ASSERT_TRUE(Start(false));
    ASSERT_TRUE(
        world.E().RunUntil([] { return !GamingUIControl::_GamingUIControl->IsCounting(); }, 600));
    // Two seconds is well past the half second after which the pop-up comes in an ordinary battle,
    // so a late opening would show here.
    world.StepSeconds(2);
    EXPECT_FALSE(Open());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

namespace {

// The bonus video through the game's own road: the SDK object, the ad overlay and the
// substitute SDK of the persistent root.
class AttributeVideo : public settlement_test::SettlementWorld {
  protected:
    // Set in the constructor because that runs before SetUp, so the flag already holds when the
    // base fixture's SetUp starts.
    AttributeVideo() { startPast = false; }
    void SetUp() override {
        SettlementWorld::SetUp();
        // Waits for the pop-up to open by itself instead of opening it. The pointer is tested
        // first as the instance may not exist yet, and a timeout here keeps the test body from
        // running.
        ASSERT_TRUE(world.E().RunUntil(
            [] { return AddAttribute::_intance && AddAttribute::_intance->is_open_addattribute; },
            900));
        world.Step();
    }
    engine::GameObject* At(const std::string& path) {
        return UiBuild::Child(GamingUIControl::_GamingUIControl->GetGameObject(),
                              "AddAttribute/" + path);
    }
    // Hands back the click's result instead of asserting it, since one of the presses below is
    // expected to be blocked.
    engine::UIClickResult PressMore() {
        return engine::UI::ClickWidget(At("addAttribute_AD_plane/更多奖励")->GetTransform());
    }
};

}  // namespace

TEST_F(AttributeVideo, AFailedVideoKeepsThePopUpAndTheButtonThenPaysOnASuccess) {
    // The substitute SDK answers with this code: 3 leads to the failure pane, and 0 further down
    // leads to the bonus.
    sdk->Settings().adCallbackCode = 3;
    ASSERT_TRUE(PressMore());
    EXPECT_FALSE(PressMore()) << "the overlay's mask lies over the pop-up while the video waits";
    // Until the answers are delivered here the request stays open and the overlay keeps covering
    // the button.
    AnswerAll();
    LoadADControl& overlay = *LoadADControl::_instance;
    EXPECT_TRUE(overlay.LoadFailed->ActiveSelf());
    EXPECT_FALSE(At("addAttribute_icon_plane/属性提示图标2")->ActiveSelf());
    EXPECT_TRUE(At("addAttribute_AD_plane")->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0);

    // The failure pane is closed by its own button before the next try, as a player would do it.
    ASSERT_TRUE(engine::UI::ClickWidget(overlay.LoadFailed->GetTransform()->Find("关闭")));
    sdk->Settings().adCallbackCode = 0;
    ASSERT_TRUE(PressMore());
    AnswerAll();
    EXPECT_FALSE(overlay.Loading->ActiveSelf());
    EXPECT_EQ(
        UiBuild::ChildText(At("addAttribute_icon_plane/属性提示图标2"), "加成数值")->GetText(),
        "20%");
    EXPECT_TRUE(At("addAttribute_sure_plane")->ActiveSelf());
    // Three presses but two calls: the one blocked by the mask never reached the SDK.
    EXPECT_EQ(sdk->CallsOf("ClickAd").size(), 2u);
}
