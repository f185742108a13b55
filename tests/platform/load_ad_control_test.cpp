// The ad overlay as a widget tree over a screen: what each operation shows and hides, the
// failure texts, the time-out of a wait, the mask over the screen below, and the one request
// helper's road through a rewarded video: its answers, its guard and the overlay's give-up.
#include "platform/load_ad_control.h"

#include <gtest/gtest.h>

#include "data/read_text_config.h"
#include "engine/ui/ui_all.h"
#include "platform/rewarded_video_request.h"
#include "platform_fixture.h"

using namespace engine;
using platform_test::Answer;
using platform_test::PlatformTest;

namespace {

class Overlay : public PlatformTest {
  protected:
    Overlay() {
        // A screen below the overlay with one button.
        GameObject* screen = GameObject::CreateWith<RectTransform>("Screen");
        screen->AddComponent<Canvas>();
        GameObject* button = GameObject::CreateWith<RectTransform>("领取", screen->GetTransform());
        RectTransform::Of(button)->SetSizeDelta({300, 120});
        button->AddComponent<Image>();
        button->AddComponent<Button>()->OnClick().Subscribe([this] { ++screenClicks_; });

        Resources::RegisterPrefab(LoadADControl::kTemplate, LoadADControl::Build);
        Instantiate(Resources::LoadPrefab(LoadADControl::kTemplate));
        Step();
        overlay_ = LoadADControl::_instance.Get();
    }

    // Which of mask, waiting panel, AD icon and failure panel are showing, as "MWIF" with "-"
    // for a hidden one.
    std::string Showing() const {
        auto on = [](const std::string& path) {
            Transform* t = UI::FindWidget(path);
            return t && t->GetGameObject()->ActiveSelf();
        };
        std::string s;
        s += on(P("Gray_Mask")) ? 'M' : '-';
        s += on(P("Loading")) ? 'W' : '-';
        s += on(P("Loading/AD图标")) ? 'I' : '-';
        s += on(P("LoadFailed")) ? 'F' : '-';
        return s;
    }
    std::string FailureText() const {
        return UI::FindWidget(P("LoadFailed/文本1"))
            ->GetGameObject()
            ->GetComponent<Text>()
            ->GetText();
    }
    std::string State() const {
        return overlay_->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).name;
    }

    // A widget's path below the overlay's root (its copy is named "LoadADControl(Clone)").
    std::string P(const char* below) const {
        return overlay_->GetGameObject()->Name() + "/" + below;
    }

    LoadADControl* overlay_ = nullptr;
    int screenClicks_ = 0;
};

}  // namespace

TEST_F(Overlay, TemplateBuildsTheOverlayHidden) {
    ASSERT_NE(overlay_, nullptr);
    EXPECT_EQ(overlay_->Gray_Mask.Get(), UI::FindWidget(P("Gray_Mask"))->GetGameObject());
    EXPECT_EQ(overlay_->Loading.Get(), UI::FindWidget(P("Loading"))->GetGameObject());
    EXPECT_EQ(overlay_->LoadFailed.Get(), UI::FindWidget(P("LoadFailed"))->GetGameObject());
    EXPECT_EQ(Showing(), "--I-");  // only the icon, inside the hidden panel
    EXPECT_EQ(State(), "None");
    EXPECT_TRUE(UI::ClickWidget("Screen/领取"));
}

TEST_F(Overlay, EachOperationShowsAndHidesItsParts) {
    const struct {
        const char* what;
        std::function<void(LoadADControl*)> op;
        const char* showing;
        const char* state;
    } steps[] = {
        {"wait for a video", [](auto* o) { o->OpenLoading(0); }, "MWI-", "OpenADLoading"},
        {"close the wait", [](auto* o) { o->CloseLoading(); }, "--I-", "OpenADLoading"},
        {"wait for anything else", [](auto* o) { o->OpenLoading(1); }, "MW--", "OpenADLoading"},
        {"other kind keeps the icon", [](auto* o) { o->OpenLoading(7); }, "MW--", "OpenADLoading"},
        {"failure over the wait", [](auto* o) { o->OpenLoadFailed(0); }, "MW-F", "ADloadFailed"},
        {"close the failure", [](auto* o) { o->CloseLoadFailed(); }, "MW--", "ADloadFailed"},
        {"mask off", [](auto* o) { o->CloseGrayMask(); }, "-W--", "ADloadFailed"},
        {"mask on", [](auto* o) { o->OpenGrayMask(); }, "MW--", "ADloadFailed"},
        {"wait again for a video", [](auto* o) { o->OpenLoading(0); }, "MWI-", "OpenADLoading"},
        {"close everything", [](auto* o) { o->CloseLoading(); }, "--I-", "OpenADLoading"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.op(overlay_);
        Step();
        EXPECT_EQ(Showing(), s.showing);
        EXPECT_EQ(State(), s.state);
    }
}

TEST_F(Overlay, FailureTextByKind) {
    const std::pair<int, const char*> table[] = {
        {0, "加载失败"}, {1, "失败"}, {5, "失败"}, {-1, "失败"}, {0, "加载失败"}};
    for (const auto& [kind, text] : table) {
        SCOPED_TRACE(kind);
        overlay_->OpenLoadFailed(kind);
        EXPECT_EQ(FailureText(), text);
        EXPECT_EQ(Showing(), "M-IF");  // the waiting panel is not touched
    }
}

TEST_F(Overlay, NoNetworkTextComesFromTheLocalisationTableAndOtherKindsKeepIt) {
    auto* texts = GameObject::Create("Texts")->AddComponent<ReadTextConfig>();
    ASSERT_TRUE(E().RunUntil([&] { return texts->IsLoaded(); }, 60));
    overlay_->OpenLoadFailed(2);
    EXPECT_EQ(FailureText(), "网络连接失败，请检查网络");
    overlay_->OpenLoadFailed(5);
    EXPECT_EQ(FailureText(), "网络连接失败，请检查网络");
    overlay_->OpenLoadFailed(1);
    EXPECT_EQ(FailureText(), "失败");
}

TEST_F(Overlay, MaskSwallowsTouchesOnTheScreenBelow) {
    overlay_->OpenLoading(0);
    Step();
    UIClickResult r = UI::ClickWidget("Screen/领取");
    EXPECT_FALSE(r);
    EXPECT_NE(r.reason.find("Gray_Mask'"), std::string::npos) << r.reason;
    overlay_->CloseLoading();
    Step();
    EXPECT_TRUE(UI::ClickWidget("Screen/领取"));
    EXPECT_EQ(screenClicks_, 1);
}

TEST_F(Overlay, CloseButtonOfTheFailureEndsTheWholeOverlay) {
    overlay_->OpenLoading(0);
    overlay_->OpenLoadFailed(0);
    Step();
    ASSERT_TRUE(UI::ClickWidget(P("LoadFailed/关闭")));
    EXPECT_EQ(Showing(), "--I-");
    EXPECT_TRUE(UI::ClickWidget("Screen/领取"));
}

TEST_F(Overlay, WaitThatOutlastsItsTimeOutTurnsIntoTheFailureEvenWithGameTimeStopped) {
    // Nothing is waiting: the time-out step does nothing.
    overlay_->CloseLoadingWithOutTime();
    EXPECT_EQ(Showing(), "--I-");

    Time::SetTimeScale(0);
    overlay_->OpenLoading(0);
    Step(118, 0.5f);  // 59 s of real time
    EXPECT_EQ(Showing(), "MWI-");
    Step(4, 0.5f);
    EXPECT_EQ(Showing(), "MWIF");
    EXPECT_EQ(FailureText(), "加载失败");

    // A wait closed in time never fails later.
    overlay_->CloseLoadFailed();
    overlay_->CloseLoading();
    overlay_->OpenLoading(0);
    Step(20, 0.5f);
    overlay_->CloseLoading();
    Step(120, 0.5f);
    EXPECT_EQ(Showing(), "--I-");
}

namespace {

// A screen's rewarded-video button through the one request helper: what it was granted and
// how often it heard of a failure.
struct Requester {
    explicit Requester(std::string t) : type(std::move(t)) {}
    std::string type;
    int granted = 0;
    int failed = 0;
    bool Press() {
        return RewardedVideoRequest::Request(
            type, [this] { ++granted; }, [this] { ++failed; });
    }
};

// The SDK shows the ad but answers only when the test says so.
class Requests : public Overlay {
  protected:
    void SilenceSdk() {
        sdk_->Settings().answerFrames = 1 << 28;
        sdk_->Settings().statusChanges = false;
    }
    // Hands the waiting request's callback this answer, as the bridge would.
    void Answer(int code, const std::string& type) {
        VideoCallback callback = std::move(TolvioSDK::instance->SdkAdCallback1);
        TolvioSDK::instance->SdkAdCallback1 = nullptr;
        ASSERT_TRUE(callback);
        callback(code, type);
    }
};

}  // namespace

TEST_F(Requests, EachAnswerEndsTheRequestAsItSays) {
    SilenceSdk();
    const struct {
        const char* what;
        int code;
        const char* answered;
        bool granted;
        const char* showing;  // the overlay afterwards
    } cases[] = {
        {"success", 1, "BetterReward", true, "--I-"},
        {"success, the type in other letters", 1, "betterREWARD", true, "--I-"},
        {"success for another type", 1, "Rotary", false, "--I-"},
        {"success for a longer type", 1, "BetterRewardX", false, "--I-"},
        {"failure", 2, "BetterReward", false, "MWIF"},
        {"refusal", 3, "BetterReward", false, "MWIF"},
        {"any other code", 0, "BetterReward", false, "MWIF"},
        {"not ready", 2, "AdNotReady", false, "MWIF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Requester r{"BetterReward"};
        ASSERT_TRUE(r.Press());
        EXPECT_EQ(Showing(), "MWI-");
        EXPECT_TRUE(RewardedVideoRequest::IsPending());
        EXPECT_EQ(RewardedVideoRequest::PendingType(), "BetterReward");
        Answer(c.code, c.answered);
        EXPECT_EQ(r.granted, c.granted ? 1 : 0);
        EXPECT_EQ(r.failed, c.granted ? 0 : 1);
        EXPECT_EQ(Showing(), c.showing);
        if (c.code != 1) {
            EXPECT_EQ(FailureText(), "加载失败");
        }
        EXPECT_FALSE(RewardedVideoRequest::IsPending());
        overlay_->CloseLoadFailed();
        overlay_->CloseLoading();
    }
}

TEST_F(Requests, ThroughTheSdkANotReadyPlacementFailsBeforeTheRequestReturns) {
    sdk_->Settings().adReady = {{"double_mfzs", false}};
    Requester r{"BetterReward"};
    ASSERT_TRUE(r.Press());
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(Showing(), "MWIF");
    EXPECT_FALSE(RewardedVideoRequest::IsPending());
    ASSERT_TRUE(UI::ClickWidget(P("LoadFailed/关闭")));

    sdk_->Settings().adReady.clear();
    ASSERT_TRUE(r.Press());
    AnswerAll();
    EXPECT_EQ(r.granted, 1);
    EXPECT_EQ(Showing(), "--I-");
}

TEST_F(Requests, ASecondRequestIsRefusedWhileOneWaits) {
    SilenceSdk();
    Requester spin{"Rotary"}, again{"BetterReward"};
    int granted = 0;
    bool askedAgain = false;
    // The guard is free before the requester hears: its failure handler may ask again.
    ASSERT_TRUE(RewardedVideoRequest::Request(
        "BetterReward", [&] { ++granted; }, [&] { askedAgain = spin.Press(); }));
    const size_t calls = sdk_->Calls().size();
    EXPECT_FALSE(again.Press());
    EXPECT_FALSE(spin.Press());
    EXPECT_EQ(sdk_->Calls().size(), calls) << "nothing asked of the SDK";
    EXPECT_EQ(spin.failed + spin.granted + again.failed + again.granted, 0);
    EXPECT_EQ(RewardedVideoRequest::PendingType(), "BetterReward");

    Answer(2, "BetterReward");
    EXPECT_TRUE(askedAgain);
    EXPECT_EQ(RewardedVideoRequest::PendingType(), "Rotary");
    Answer(1, "Rotary");
    EXPECT_EQ(spin.granted, 1);
    EXPECT_EQ(granted, 0);
}

TEST_F(Requests, ARequestSupersededByAnAutomaticAdFailsAndFreesTheGuard) {
    SilenceSdk();
    Requester better{"BetterReward"};
    ASSERT_TRUE(better.Press());
    CAdsManager::instance->ClickVideoAds(
        "Pause", [](int, const std::string&) {}, 0);
    EXPECT_EQ(better.failed, 1);
    EXPECT_EQ(Showing(), "MWIF");
    EXPECT_FALSE(RewardedVideoRequest::IsPending());
}

TEST_F(Requests, ABridgeThatGoesAwayEndsTheWaitingRequest) {
    SilenceSdk();
    Requester better{"BetterReward"};
    ASSERT_TRUE(better.Press());
    Destroy(TolvioSDK::instance.Get());
    Step();
    EXPECT_EQ(better.failed, 1);
    EXPECT_FALSE(RewardedVideoRequest::IsPending());
    // Without the bridge a request fails at once.
    ASSERT_TRUE(better.Press());
    EXPECT_EQ(better.failed, 2);
}

TEST_F(Requests, AVideoTheOverlayGivesUpOnIsOver) {
    SilenceSdk();
    Requester better{"BetterReward"};
    Time::SetTimeScale(0);  // the wait counts real time, also in a paused battle
    ASSERT_TRUE(better.Press());
    ASSERT_TRUE(TolvioSDK::instance->SoundHeldOff());
    Step(118, 0.5f);
    EXPECT_TRUE(RewardedVideoRequest::IsPending());
    Step(4, 0.5f);
    EXPECT_EQ(Showing(), "MWIF");
    EXPECT_EQ(FailureText(), "加载失败");
    EXPECT_EQ(better.failed, 1);
    EXPECT_FALSE(RewardedVideoRequest::IsPending());
    EXPECT_FALSE(TolvioSDK::instance->SoundHeldOff());
    EXPECT_FALSE(TolvioSDK::instance->SdkAdCallback1);

    // The SDK's success comes after all: nothing is paid, nothing reported.
    const size_t calls = sdk_->Calls().size();
    NativeBridge::SendMessage("SDKObject", "AdCallback",
                              R"({"code":0,"type":"video","positionName":"double_mfzs"})");
    Step();
    EXPECT_EQ(better.granted, 0);
    EXPECT_EQ(sdk_->Calls().size(), calls);

    // The button works again.
    ASSERT_TRUE(UI::ClickWidget(P("LoadFailed/关闭")));
    ASSERT_TRUE(better.Press());
    NativeBridge::SendMessage("SDKObject", "AdCallback",
                              R"({"code":0,"type":"video","positionName":"double_mfzs"})");
    Step();
    EXPECT_EQ(better.granted, 1);
}

TEST_F(Requests, AWaitForSomethingElseTimesOutWithoutEndingAVideo) {
    SilenceSdk();
    // An automatic ad waits in the bridge while the overlay waits for something else.
    int answers = 0;
    CAdsManager::instance->ClickVideoAds(
        "Level_win", [&](int, const std::string&) { ++answers; }, 1);
    overlay_->OpenLoading(1);
    Step(122, 0.5f);
    EXPECT_EQ(Showing(), "MW-F");
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(TolvioSDK::instance->SdkAdCallback1);
}
