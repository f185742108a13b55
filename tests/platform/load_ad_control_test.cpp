// The ad overlay as a widget tree over a screen: what each operation shows and hides, the
// failure texts, the time-out of a wait, the mask over the screen below, and the requester's
// road through a rewarded video.
#include "platform/load_ad_control.h"

#include <gtest/gtest.h>

#include "data/read_text_config.h"
#include "engine/ui/ui_all.h"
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

// A screen's rewarded-video button as the requesters do it: overlay first, then the request;
// on success the overlay closes and the reward is granted once for the right type.
struct Requester {
    explicit Requester(std::string t) : type(std::move(t)) {}
    std::string type;
    int granted = 0;
    std::vector<Answer> answers;
    void Press() {
        LoadADControl::_instance->OpenLoading(0);
        CAdsManager::instance->ClickVideoAds(
            type,
            [this](int code, const std::string& answered) {
                answers.emplace_back(code, answered);
                if (code == 1) {
                    LoadADControl::_instance->CloseLoading();
                    std::string a = answered, b = type;
                    for (auto& c : a)
                        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                    for (auto& c : b)
                        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                    if (a == b) ++granted;
                } else {
                    LoadADControl::_instance->OpenLoadFailed(0);
                }
            },
            0);
    }
};

}  // namespace

TEST_F(Overlay, RequesterRoadOpensTheOverlayAndClosesItOnTheAnswer) {
    Requester better{"BetterReward"};
    better.Press();
    EXPECT_EQ(Showing(), "MWI-");
    AnswerAll();
    EXPECT_EQ(better.answers, (std::vector<Answer>{{1, "BetterReward"}}));
    EXPECT_EQ(better.granted, 1);
    EXPECT_EQ(Showing(), "--I-");

    // Not ready: the failure shows at once, over the wait, with its text.
    sdk_->Settings().adReady = {{"double_mfzs", false}};
    better.Press();
    EXPECT_EQ(better.answers.back(), (Answer{2, "AdNotReady"}));
    EXPECT_EQ(Showing(), "MWIF");
    EXPECT_EQ(FailureText(), "加载失败");
    ASSERT_TRUE(UI::ClickWidget(P("LoadFailed/关闭")));
    EXPECT_EQ(Showing(), "--I-");
    EXPECT_EQ(better.granted, 1);

    // Superseded: the first requester sees its failure, only the second is granted.
    sdk_->Settings().adReady.clear();
    Requester spin{"Rotary"};
    better.Press();
    spin.Press();
    EXPECT_EQ(better.answers.back(), (Answer{2, "BetterReward"}));
    AnswerAll();
    EXPECT_EQ(better.granted, 1);
    EXPECT_EQ(spin.granted, 1);
}
