// Value widgets: slider, toggle, scrollbar and scroll view, set by code and driven by touches
// through the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/engine_all.h"
#include "engine/render/render_all.h"
#include "engine/ui/ui_all.h"

using namespace engine;

namespace {

EngineConfig Quiet() {
    EngineConfig c;
    c.logEcho = false;
    return c;
}

// An overlay canvas on the default 1080 x 1920 screen (one canvas unit per pixel).
class UIWidgets : public ::testing::Test {
  protected:
    UIWidgets() {
        canvasObj = GameObject::CreateWith<RectTransform>("Canvas");
        canvasObj->AddComponent<Canvas>();
    }
    GameObject* Rect(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::CreateWith<RectTransform>(
            name, parent ? parent : canvasObj->GetTransform());
        RectTransform::Of(go)->SetSizeDelta(size);
        RectTransform::Of(go)->SetAnchoredPosition(pos);
        return go;
    }
    // A finger pressed at `from`, moved in `steps` frames to `to`, then lifted there.
    void Drag(Vector2 from, Vector2 to, int steps) {
        Input::InjectTouch({3, from, {}, TouchPhase::Began});
        engine.Step();
        for (int i = 1; i <= steps; ++i) {
            Input::InjectTouch(
                {3, from + (to - from) * (static_cast<float>(i) / steps), {}, TouchPhase::Moved});
            engine.Step();
        }
        Input::InjectTouch({3, to, {}, TouchPhase::Ended});
        engine.Step();
    }

    Engine engine{Quiet()};
    GameObject* canvasObj;
};

}  // namespace

TEST_F(UIWidgets, SliderClampsRoundsAndReportsOnlyChanges) {
    auto* slider = Rect("Slider", nullptr, {0, 0}, {400, 40})->AddComponent<Slider>();
    slider->GetGameObject()->AddComponent<Image>();
    std::vector<float> seen;
    slider->OnValueChanged().Subscribe([&](float v) { seen.push_back(v); });
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    struct Case {
        float set, want;
    };
    for (Case c : {Case{3.6f, 4}, Case{4.2f, 4}, Case{-2, 0}, Case{12, 10}}) {
        slider->SetValue(c.set);
        EXPECT_EQ(slider->Value(), c.want) << c.set;
    }
    EXPECT_EQ(seen, (std::vector<float>{4, 0, 10}));
    slider->SetValueWithoutNotify(5);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
    EXPECT_EQ(seen.size(), 3u);

    // Pressing at a quarter and dragging to three quarters of the bar.
    slider->SetWholeNumbers(false);
    seen.clear();
    Drag({540 - 100, 960}, {540 + 100, 960}, 4);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.front(), 2.5f, 1e-4f);
    EXPECT_NEAR(slider->Value(), 7.5f, 1e-4f);
    // A slider that may not be used ignores the finger.
    slider->SetInteractable(false);
    Drag({540 - 200, 960}, {540 - 150, 960}, 2);
    EXPECT_NEAR(slider->Value(), 7.5f, 1e-4f);
}

TEST_F(UIWidgets, ToggleFlipsOnClickAndReportsChanges) {
    GameObject* go = Rect("音乐", nullptr, {0, 300}, {120, 60});
    go->AddComponent<Image>();
    auto* toggle = go->AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle->OnValueChanged().Subscribe([&](bool on) { seen.push_back(on); });
    engine.Step();
    EXPECT_TRUE(UI::ClickWidget("Canvas/音乐"));
    EXPECT_TRUE(UI::ClickWidget("Canvas/音乐"));
    toggle->SetIsOn(true);  // no change
    toggle->SetInteractable(false);
    EXPECT_EQ(UI::ClickWidget("Canvas/音乐").reason, "'Canvas/音乐' is not interactable");
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(UIWidgets, ScrollbarSnapsToStepsAndFollowsADrag) {
    auto* bar = Rect("Bar", nullptr, {0, 0}, {40, 400})->AddComponent<Scrollbar>();
    bar->GetGameObject()->AddComponent<Image>();
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    bar->SetSize(0.2f);
    std::vector<float> seen;
    bar->OnValueChanged().Subscribe([&](float v) { seen.push_back(v); });
    bar->SetValue(1.5f);
    EXPECT_EQ(bar->Value(), 1);
    bar->SetNumberOfSteps(5);
    bar->SetValue(0.6f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    bar->SetNumberOfSteps(0);
    // The handle's centre follows the finger: at 60 % of the bar the value is (0.6 - 0.1) / 0.8.
    Drag({540, 960 - 100}, {540, 960 - 200 + 240}, 3);
    EXPECT_NEAR(bar->Value(), 0.625f, 1e-4f);
    EXPECT_EQ(seen.front(), 1);
}

namespace {

// A 400 x 400 viewport clipping a 400-wide content of `height`, top-aligned, with a vertical
// scrollbar linked and a button in the content's first row.
struct ScrollView {
    ScrollView(GameObject* canvas, float height) {
        GameObject* view = GameObject::CreateWith<RectTransform>("List", canvas->GetTransform());
        RectTransform::Of(view)->SetSizeDelta({400, 400});
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        GameObject* c = GameObject::CreateWith<RectTransform>("Content", view->GetTransform());
        content = RectTransform::Of(c);
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({400, height});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        GameObject* row = GameObject::CreateWith<RectTransform>("Row", c->GetTransform());
        RectTransform::Of(row)->SetAnchors({0.5f, 1}, {0.5f, 1});
        RectTransform::Of(row)->SetSizeDelta({400, 100});
        RectTransform::Of(row)->SetAnchoredPosition({0, -50});
        row->AddComponent<Image>();
        row->AddComponent<Button>()->OnClick().Subscribe([this] { ++rowClicks; });
        GameObject* b = GameObject::CreateWith<RectTransform>("Bar", canvas->GetTransform());
        RectTransform::Of(b)->SetSizeDelta({20, 400});
        RectTransform::Of(b)->SetAnchoredPosition({300, 0});
        bar = b->AddComponent<Scrollbar>();
        bar->SetDirection(Scrollbar::Direction::BottomToTop);
        scroll->SetVerticalScrollbar(bar);
        scroll->OnValueChanged().Subscribe([this](Vector2 p) { seen.push_back(p.y); });
    }
    float Top() const { return content->AnchoredPosition().y; }

    ScrollRect* scroll;
    RectTransform* content;
    Scrollbar* bar;
    int rowClicks = 0;
    std::vector<float> seen;
};

}  // namespace

TEST_F(UIWidgets, ScrollViewPositionByCodeAndScrollbarReportsOncePerStep) {
    ScrollView v(canvasObj, 1200);
    engine.Step();
    EXPECT_FLOAT_EQ(v.scroll->VerticalNormalizedPosition(), 1);
    v.seen.clear();
    v.scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(v.Top(), 800, 1e-3f) << "moves at once";
    EXPECT_TRUE(v.seen.empty()) << "reported at the next step";
    engine.Step();
    engine.Step();
    ASSERT_EQ(v.seen.size(), 1u);
    EXPECT_NEAR(v.seen[0], 0, 1e-5f);
    EXPECT_NEAR(v.bar->Value(), 0, 1e-5f);
    EXPECT_NEAR(v.bar->Size(), 1.0f / 3, 1e-5f);
    // The linked scrollbar moves the content in turn.
    v.bar->SetValue(0.5f);
    EXPECT_NEAR(v.Top(), 400, 1e-3f);
    engine.Step();
    ASSERT_EQ(v.seen.size(), 2u);
    EXPECT_NEAR(v.seen[1], 0.5f, 1e-5f);
    // Moving the content directly (a glide) is reported too.
    v.content->SetLocalPosition(v.content->LocalPosition() + Vector3(0, -100, 0));
    engine.Step();
    ASSERT_EQ(v.seen.size(), 3u);
    EXPECT_NEAR(v.seen[2], 0.625f, 1e-5f);
}

TEST_F(UIWidgets, ScrollViewDragCarriesOnWithDecayingVelocity) {
    ScrollView v(canvasObj, 8000);
    engine.Step();
    // A flick upwards of 120 pixels over 4 frames, starting on the row's button.
    Drag({540, 960 + 150}, {540, 960 + 150 + 120}, 4);
    EXPECT_EQ(v.rowClicks, 0) << "a drag is no click";
    float released = v.Top();
    EXPECT_GT(released, 100);
    float speed = v.scroll->Velocity().y;
    EXPECT_GT(speed, 100);
    engine.RunFrames(10);
    EXPECT_GT(v.Top(), released);
    EXPECT_LT(v.scroll->Velocity().y, speed);
    engine.RunFrames(600);
    EXPECT_EQ(v.scroll->Velocity().y, 0);
    float rest = v.Top();
    engine.Step();
    EXPECT_EQ(v.Top(), rest);
    // StopMovement ends the glide at once.
    Drag({540, 960}, {540, 1100}, 3);
    v.scroll->StopMovement();
    float stopped = v.Top();
    engine.Step();
    EXPECT_EQ(v.Top(), stopped);
}

TEST_F(UIWidgets, ClampedScrollViewStopsAtItsEndsAndClipsRows) {
    ScrollView v(canvasObj, 600);
    v.scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    engine.Step();
    // Pulling down at the top goes nowhere; pushing up stops at the bottom end (200 hidden).
    Drag({540, 960}, {540, 700}, 4);
    EXPECT_NEAR(v.Top(), 0, 1e-3f);
    Drag({540, 800}, {540, 1400}, 4);
    engine.RunFrames(30);
    EXPECT_NEAR(v.Top(), 200, 1e-3f);
    EXPECT_NEAR(v.scroll->VerticalNormalizedPosition(), 0, 1e-5f);
    // The first row is now above the viewport: clipped, it takes no touch.
    EXPECT_EQ(UI::ClickWidget("Canvas/List/Content/Row").reason,
              "'Canvas/List/Content/Row' takes no hits at its centre");
    v.scroll->SetVerticalNormalizedPosition(1);
    engine.Step();
    EXPECT_TRUE(UI::ClickWidget("Canvas/List/Content/Row"));
    EXPECT_EQ(v.rowClicks, 1);
}

// Pages hidden by a zero scale, as a lobby hides the pages it does not show: a view there
// cannot measure its content, and rests however many frames pass, moving and reporting
// nothing (so does one whose content is inactive). Shown again it springs back from where it
// rested exactly as a view that was never hidden does.
TEST_F(UIWidgets, AHiddenScrollViewRestsAndAShownOneScrollsAsBefore) {
    GameObject* hiddenPage = Rect("Hidden", nullptr, {0, 0}, {1080, 1920});
    GameObject* shownPage = Rect("Shown", nullptr, {0, 0}, {1080, 1920});
    ScrollView hidden(hiddenPage, 1200), shown(shownPage, 1200);
    engine.Step();
    // Both pulled 150 past their top end, to spring back.
    for (ScrollView* v : {&hidden, &shown}) {
        v->content->SetAnchoredPosition({0, -150});
        v->seen.clear();
    }
    hiddenPage->GetTransform()->SetLocalScale({0, 0, 0});
    const Vector3 pulled = hidden.content->LocalPosition();
    std::vector<float> springBack;
    for (int i = 0; i < 600; ++i) {
        engine.Step();
        springBack.push_back(shown.Top());
    }
    EXPECT_EQ(hidden.content->AnchoredPosition(), Vector2(0, -150));
    EXPECT_EQ(hidden.content->LocalPosition().y, pulled.y) << "not one step taken";
    EXPECT_TRUE(hidden.seen.empty());
    EXPECT_NEAR(shown.Top(), 0, 0.01f);
    EXPECT_GT(springBack.front(), -150);
    EXPECT_FALSE(shown.seen.empty());
    // Shown again: the same spring, frame by frame.
    hiddenPage->GetTransform()->SetLocalScale({1, 1, 1});
    for (size_t i = 0; i < 120; ++i) {
        engine.Step();
        ASSERT_FLOAT_EQ(hidden.Top(), springBack[i]) << "frame " << i;
    }
    EXPECT_FALSE(hidden.seen.empty());
    // Content that is not shown rests too, and settles once it is.
    hidden.content->SetAnchoredPosition({0, -150});
    hidden.content->GetGameObject()->SetActive(false);
    engine.RunFrames(60);
    EXPECT_EQ(hidden.content->AnchoredPosition(), Vector2(0, -150));
    hidden.content->GetGameObject()->SetActive(true);
    engine.RunFrames(600);
    EXPECT_NEAR(hidden.Top(), 0, 0.01f);
}

TEST_F(UIWidgets, TweensFadeWidgetsAndMoveRectangles) {
    GameObject* go = Rect("窗口", nullptr, {0, 0}, {300, 300});
    auto* image = go->AddComponent<Image>();
    auto* group = go->AddComponent<CanvasGroup>();
    auto* label = Rect("文本", go->GetTransform(), {0, 0}, {100, 40})->AddComponent<Text>();
    image->SetColor(Color(0, 0, 0, 0));
    Tweens::Fade(image, 0.7f, 0.3f);
    Tweens::Fade(group, 0, 0.2f);
    Tweens::Fade(label, 0, 0.2f);
    Tweens::LocalMove(go->GetTransform(), {0, -50, 0}, 0.2f);
    engine.RunFrames(30);
    EXPECT_NEAR(image->Alpha(), 0.7f, 1e-5f);
    EXPECT_NEAR(group->Alpha(), 0, 1e-5f);
    EXPECT_NEAR(label->Alpha(), 0, 1e-5f);
    EXPECT_NEAR(CanvasGroup::CombinedAlpha(label->GetTransform()), 0, 1e-5f);
    EXPECT_EQ(RectTransform::Of(go)->AnchoredPosition(), Vector2(0, -50));
    // Destroying the widget ends a fade bound to it.
    Tweens::Fade(image, 0, 1);
    Destroy(go);
    engine.RunFrames(5);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}
