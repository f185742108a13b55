// The screen toolkit's shared shapes on a headless screen, driven through the UI hit test and
// stepped frames: a list of rows fitted to counts, laid out, scrolled and snapped after a drag,
// and a pop-up window whose mask stops touches while it is up.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/engine_all.h"
#include "engine/ui/ui_all.h"
#include "services/popup_window.h"
#include "services/row_list.h"
#include "services/scoll_listener.h"
#include "services/widget_builder.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A 400 x 400 clipped list view at the centre of the 1080 x 1920 screen, its content holding
// rows of 100 (buttons that note their taps), with the chest list's snap formula.
class RowListTest : public testing_support::EngineTest {
  protected:
    RowListTest() {
        canvas = WidgetBuilder::Canvas("Screen", nullptr, 0);
        engine::Image* viewImage = WidgetBuilder::Image("List", canvas->GetTransform(), {400, 400});
        GameObject* view = viewImage->GetGameObject();
        view->AddComponent<engine::RectMask2D>();
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetInertia(false);
        content = WidgetBuilder::Rect("Content", view->GetTransform(), {400, 0});
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        list = content->GetGameObject()->AddComponent<RowList>();
        list->unit = engine::Resources::MakePrefab("Row", [this](engine::Transform* parent) {
            engine::Button* b = WidgetBuilder::Button("Row", parent, {380, 100}, {0, 0});
            engine::Ref<GameObject> row(b->GetGameObject());
            b->OnClick().Subscribe([this, row] { tapped.push_back(row.Get()); });
            // A template of another scale and turn: a made row still starts at scale 1, unturned.
            b->GetTransform()->SetLocalScale({2, 2, 2});
            b->GetTransform()->SetLocalEulerAngles({0, 0, 30});
            return row.Get();
        });
        snap = view->AddComponent<ScollListener>();
        snap->steps = [this] { return (list->Count() + 1) / 2 - 2; };
        Step();
    }
    float TopOf(GameObject* child) const {
        const auto* rect = engine::RectTransform::Of(child);
        return rect->LocalPosition().y + rect->GetRect().YMax();
    }
    float Value() const { return ScollListener::ScrollValue(scroll); }
    // A finger pressed at `from`, moved 20 pixels to start a drag, then by `by` more, and lifted
    // there (or held, when `lift` is false).
    void Drag(Vector2 from, float by, bool lift = true) {
        engine::Input::InjectTouch({1, from, {}, engine::TouchPhase::Began});
        Step();
        Vector2 started = from + Vector2{0, by > 0 ? 20.0f : -20.0f};
        engine::Input::InjectTouch({1, started, {}, engine::TouchPhase::Moved});
        Step();
        for (int i = 1; i <= 4; ++i) {
            engine::Input::InjectTouch(
                {1, started + Vector2{0, by * i / 4}, {}, engine::TouchPhase::Moved});
            Step();
        }
        if (!lift) return;
        engine::Input::InjectTouch({1, started + Vector2{0, by}, {}, engine::TouchPhase::Ended});
        Step();
    }

    engine::Canvas* canvas;
    engine::ScrollRect* scroll;
    engine::RectTransform* content;
    RowList* list;
    ScollListener* snap;
    std::vector<GameObject*> tapped;
};

TEST_F(RowListTest, RowsFitEachCountAndKeepTheirObjects) {
    std::vector<GameObject*> made;  // row i, as first made
    for (int count : {0, 1, 3, 4, 5, 11, 4, 0, 11, 3}) {
        SCOPED_TRACE(count);
        list->Fit(count);
        made.resize(std::max<size_t>(made.size(), count), nullptr);
        EXPECT_EQ(list->Count(), count);
        EXPECT_EQ(list->Made(), static_cast<int>(made.size()));
        EXPECT_EQ(list->Row(count), nullptr);
        for (int i = 0; i < static_cast<int>(made.size()); ++i) {
            if (i >= count) {
                EXPECT_FALSE(made[i]->ActiveSelf()) << "row " << i;
                continue;
            }
            GameObject* row = list->Row(i);
            if (!made[i]) made[i] = row;
            EXPECT_EQ(row, made[i]) << "row " << i << " is reused";
            EXPECT_TRUE(row->ActiveSelf());
            EXPECT_EQ(row->GetTransform()->Parent(), content->GetTransform());
            EXPECT_EQ(row->GetTransform()->LocalScale(), Vector3(1, 1, 1));
            EXPECT_NEAR(row->GetTransform()->LocalEulerAngles().z, 0, 1e-3);
            EXPECT_NEAR(TopOf(row), -100.0f * i, 1e-3) << "stacked from the top";
            EXPECT_NE(list->Unit<engine::Button>(i), nullptr);
        }
        EXPECT_NEAR(content->GetRect().height, 100.0f * count, 1e-3);
    }
    list->Clear();
    Step();
    EXPECT_EQ(list->Made(), 0);
    EXPECT_EQ(content->ChildCount(), 0);
}

TEST_F(RowListTest, SeparatorLinesHeadTheirGroupsAndRowsAreTappedWhereTheyStand) {
    // Three separator lines of 20 already in the content, as the task list has them.
    std::vector<GameObject*> lines;
    for (const char* name : {"Line0", "Line1", "Line2"})
        lines.push_back(
            WidgetBuilder::Image(name, content->GetTransform(), {400, 20})->GetGameObject());
    list->Fit(5);
    const int first = 2, second = 3;  // two completed entries, three open, none received
    lines[2]->SetActive(false);
    lines[1]->GetTransform()->SetAsLastSibling();
    lines[2]->GetTransform()->SetAsLastSibling();
    lines[1]->GetTransform()->SetSiblingIndex(first + 1);
    lines[2]->GetTransform()->SetSiblingIndex(first + second + 2);
    list->Layout();
    EXPECT_NEAR(TopOf(lines[0]), 0, 1e-3);
    EXPECT_NEAR(TopOf(list->Row(0)), -20, 1e-3);
    EXPECT_NEAR(TopOf(list->Row(1)), -120, 1e-3);
    EXPECT_NEAR(TopOf(lines[1]), -220, 1e-3);
    EXPECT_NEAR(TopOf(list->Row(2)), -240, 1e-3);
    EXPECT_NEAR(TopOf(list->Row(4)), -440, 1e-3);
    EXPECT_NEAR(content->GetRect().height, 540, 1e-3);

    // The fifth row lies below the view: clipped, it takes no touch until the list scrolls.
    engine::Transform* last = list->Row(4)->GetTransform();
    EXPECT_FALSE(engine::UI::ClickWidget(last));
    ScollListener::SetScrollValue(scroll, 0);
    Step();
    ASSERT_TRUE(engine::UI::ClickWidget(last));
    ASSERT_TRUE(engine::UI::ClickWidget(list->Row(2)->GetTransform()));
    EXPECT_EQ(tapped, (std::vector<GameObject*>{list->Row(4), list->Row(2)}));

    // A row the screen hides leaves no gap by the end of the frame; the next fit shows it.
    list->Row(1)->SetActive(false);
    Step();
    EXPECT_NEAR(TopOf(lines[1]), -120, 1e-3);
    list->Fit(5);
    EXPECT_TRUE(list->Row(1)->ActiveSelf());
    EXPECT_NEAR(TopOf(lines[1]), -220, 1e-3);

    list->ScrollToTop();
    EXPECT_NEAR(Value(), 0.999999f, 1e-4);
}

TEST_F(RowListTest, TheSnapGoesToTheNearestStepAndShortListsToTheNearerEnd) {
    struct Case {
        int rows;
        float v, target;
        int index;
    } cases[] = {
        // Eleven rows: four steps of 0.25; equal distances go to the lower step, below half a
        // step to 0.
        {11, 0.6f, 0.5f, 2},
        {11, 0.9f, 1, 4},
        {11, 0.375f, 0.25f, 1},
        {11, 0.125f, 0.25f, 1},
        {11, 0.1f, 0, 0},
        {5, 0.4f, 0, 0},
        {5, 0.6f, 1, 1},
        // Three or four rows leave no step in the formula, one or two a negative one: one step.
        {4, 0.3f, 0, 0},
        {3, 0.7f, 1, 1},
        {1, 0.5f, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows at " << c.v);
        list->Fit(c.rows);
        std::optional<float> target = snap->SnapTarget(c.v);
        ASSERT_TRUE(target);
        EXPECT_NEAR(*target, c.target, 1e-6);
        EXPECT_EQ(snap->Index, c.index);
    }
    EXPECT_TRUE(engine::Debug::Contains("滑动结束yeyeyey"));
    snap->steps = nullptr;
    EXPECT_FALSE(snap->SnapTarget(0.6f));
}

TEST_F(RowListTest, ADragSettlesOnAStepAndANewDragStopsTheGlide) {
    list->Fit(11);  // 1100 of rows in a view of 400: 700 to scroll, four snap steps
    Step();
    // Pushed up 280 from the top, starting on a row: the value is 0.6 and glides to 0.5.
    Drag({540, 900}, 280);
    EXPECT_TRUE(tapped.empty()) << "a drag is no tap";
    EXPECT_NEAR(snap->localValue, 0.6f, 1e-3);
    EXPECT_TRUE(snap->IsSnapping());
    StepSeconds(0.1f);
    EXPECT_LT(Value(), 0.6f);
    EXPECT_GT(Value(), 0.5f);
    StepSeconds(0.2f);
    EXPECT_FALSE(snap->IsSnapping());
    EXPECT_NEAR(Value(), 0.5f, 1e-4);

    // Pulled down 150 (to 0.714) it glides towards 0.75; a new drag stops the glide at once.
    Drag({540, 1000}, -150);
    ASSERT_TRUE(snap->IsSnapping());
    Drag({540, 1000}, -70, false);
    EXPECT_FALSE(snap->IsSnapping());
    EXPECT_FALSE(snap->is_move);
    const float held = Value();
    StepSeconds(0.3f);
    EXPECT_NEAR(Value(), held, 1e-4) << "the finger holds the list";
    // Released past the top: no snap; the view springs back to the end.
    engine::Input::InjectTouch({1, {540, 500}, {}, engine::TouchPhase::Ended});
    Step();
    EXPECT_FALSE(snap->IsSnapping());
    StepSeconds(1);
    EXPECT_NEAR(Value(), 1, 1e-3);
}

// A button under a pop-up with the sign-in window's motion: a 500 x 500 window (a canvas group
// and a close button) over a full-screen mask.
class PopupTest : public testing_support::EngineTest {
  protected:
    PopupTest() {
        engine::Canvas* canvas = WidgetBuilder::Canvas("Screen", nullptr, 0);
        engine::Transform* screen = canvas->GetTransform();
        WidgetBuilder::Button("Under", screen, {300, 300}, {0, 0})->OnClick().Subscribe([this] {
            ++under;
        });
        engine::RectTransform* root = WidgetBuilder::Stretch("Popup", screen);
        pop = root->GetGameObject()->AddComponent<PopupWindow>();
        pop->mask = WidgetBuilder::Mask("Mask", root, {0, 0, 0, 0});
        engine::Image* window = WidgetBuilder::Image("Window", root, {500, 500});
        pop->window = window->GetGameObject();
        pop->group = window->GetGameObject()->AddComponent<engine::CanvasGroup>();
        WidgetBuilder::Button("Close", window->GetTransform(), {100, 100}, {150, 150})
            ->OnClick()
            .Subscribe([this] { closes.push_back(pop->Close()); });
        pop->motion = {.startScale = 0.5f,
                       .open = {{1.1f, 0.15f}, {1, 0.1f}},
                       .fadeIn = 0.2f,
                       .maskAlpha = 0.7f,
                       .maskIn = 0.3f,
                       .close = {{0.5f, 0.2f}},
                       .fadeOut = 0.2f,
                       .maskOut = 0.3f};
        pop->OnOpened().Subscribe([this] { ++opened; });
        pop->OnClosed().Subscribe([this] { ++closed; });
        pop->window->SetActive(false);
        pop->mask->GetGameObject()->SetActive(false);
        Step();
    }
    float Scale() const { return pop->window->GetTransform()->LocalScale().x; }
    bool MaskUp() const { return pop->mask->GetGameObject()->ActiveSelf(); }

    PopupWindow* pop;
    int under = 0, opened = 0, closed = 0;
    std::vector<bool> closes;
};

TEST_F(PopupTest, TheMaskStopsTouchesFromOpenToTheEndOfTheClose) {
    ASSERT_TRUE(engine::UI::ClickWidget("Screen/Under"));
    ASSERT_TRUE(pop->Open());
    EXPECT_EQ(pop->GetState(), PopupWindow::State::Opening);
    EXPECT_EQ(engine::UI::ClickWidget("Screen/Under").reason,
              "'Screen/Under' is blocked by 'Screen/Popup/Window'");
    EXPECT_EQ(Scale(), 0.5f);
    StepSeconds(0.15f);
    EXPECT_NEAR(Scale(), 1.1f, 1e-3);
    StepSeconds(0.15f);
    EXPECT_EQ(pop->GetState(), PopupWindow::State::Open);
    EXPECT_EQ(opened, 1);
    EXPECT_NEAR(Scale(), 1, 1e-4);
    EXPECT_NEAR(pop->group->Alpha(), 1, 1e-4);
    EXPECT_NEAR(pop->mask->Alpha(), 0.7f, 1e-4);

    // A double tap on the close button closes once.
    ASSERT_TRUE(engine::UI::ClickWidget("Screen/Popup/Window/Close"));
    ASSERT_TRUE(engine::UI::ClickWidget("Screen/Popup/Window/Close"));
    EXPECT_EQ(closes, (std::vector<bool>{true, false}));
    // The window is gone after 0.2 s; the mask, still fading, goes on stopping touches.
    StepSeconds(0.22f);
    EXPECT_FALSE(pop->window->ActiveSelf());
    EXPECT_TRUE(MaskUp());
    EXPECT_EQ(engine::UI::ClickWidget("Screen/Under").reason,
              "'Screen/Under' is blocked by 'Screen/Popup/Mask'");
    StepSeconds(0.1f);
    EXPECT_FALSE(MaskUp());
    EXPECT_EQ(pop->GetState(), PopupWindow::State::Closed);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(engine::UI::ClickWidget("Screen/Under"));
    EXPECT_EQ(under, 2);
}

TEST_F(PopupTest, ACloseDuringTheOpeningAndAnOpenDuringTheClosingEachFinishTheOtherFirst) {
    ASSERT_TRUE(pop->Open());
    EXPECT_FALSE(pop->Open()) << "already opening";
    StepSeconds(0.1f);
    ASSERT_TRUE(pop->Close());
    EXPECT_EQ(opened, 1) << "the opening ended at once";
    EXPECT_EQ(pop->GetState(), PopupWindow::State::Closing);
    EXPECT_FALSE(pop->Close()) << "already closing";
    StepSeconds(0.1f);
    EXPECT_LT(Scale(), 1);
    EXPECT_GT(Scale(), 0.5f);

    ASSERT_TRUE(pop->Open());
    EXPECT_EQ(closed, 1) << "the closing ended at once";
    EXPECT_TRUE(pop->window->ActiveSelf());
    EXPECT_TRUE(MaskUp());
    EXPECT_EQ(Scale(), 0.5f) << "the opening starts over";
    EXPECT_EQ(pop->mask->Alpha(), 0);
    StepSeconds(0.3f);
    EXPECT_EQ(pop->GetState(), PopupWindow::State::Open);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 1);
    EXPECT_NEAR(pop->mask->Alpha(), 0.7f, 1e-4);

    // A closing whose tweens someone else killed is taken as ended by the next open.
    ASSERT_TRUE(pop->Close());
    Step();
    engine::Tweens::Kill(pop->window.Get());
    ASSERT_TRUE(pop->Open());
    EXPECT_EQ(closed, 2);
    StepSeconds(0.3f);
    EXPECT_EQ(pop->GetState(), PopupWindow::State::Open);
}

TEST_F(PopupTest, MoreOpeningStepsRunAfterTheWindowIsIn) {
    float calledAt = -1;
    ASSERT_TRUE(pop->Open([&](engine::Sequence& seq) {
        seq.AppendCallback([&] { calledAt = engine::Time::GameTime(); });
        seq.AppendInterval(0.2f);
    }));
    const float start = engine::Time::GameTime();
    StepSeconds(0.4f);
    EXPECT_NEAR(calledAt - start, 0.3f, 1.0f / 60) << "after the mask's 0.3 s";
    EXPECT_EQ(opened, 0);
    StepSeconds(0.15f);
    EXPECT_EQ(opened, 1);
}

}  // namespace
