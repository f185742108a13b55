// The toolkit's screen helpers on the persistent root: item icons, the tall-screen test,
// rectangle resizing, press highlights and bounces, the battle's coin count and the icon burst.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine_all.h"
#include "engine/render/render_all.h"
#include "engine/ui/ui_all.h"
#include "services/ui_data_manger.h"
#include "services/widget_builder.h"
#include "services_fixture.h"

namespace {

// The base constructor registers the game, builds the persistent root and steps one frame before a
// test body runs, so the service behind T() exists by then. Each test has its own engine, and
// tests such as the coin count rely on starting from the defaults checked first below.
class Toolkit : public testing_support::ServicesTest {
  protected:
    UIDataManger& T() { return *UIDataManger::_UIDataManger; }
    // A screen canvas with one 200 x 100 button "Button" at its centre.
    engine::GameObject* MakeButton() {
        engine::Canvas* canvas = WidgetBuilder::Canvas("Screen", nullptr, 0);
        return WidgetBuilder::Button("Button", canvas->GetTransform(), {200, 100}, {0, 0})
            ->GetGameObject();
    }
    // Reads whichever material the image has at that moment, so the result also depends on whether
    // a press has replaced the default one.
    static float Click(engine::GameObject* o) {
        return o->GetComponent<engine::Image>()->GetMaterial()->GetFloat("_Click");
    }
};

TEST_F(Toolkit, StartsWithTheStateThatCrossesScenesAtItsDefaults) {
    EXPECT_EQ(T().LevelID, 0);
    EXPECT_EQ(T().Now_levelID, -1);
    EXPECT_EQ(T().Now_leveltype, 0);
    EXPECT_EQ(T().gameState, GameState::Gaming);
    EXPECT_TRUE(T().gift_red_show);
    EXPECT_TRUE(T().gift_red_show_ex);
    EXPECT_EQ(T().gameing_coin, 0);
}

TEST_F(Toolkit, ItemTypesGiveTheirIconsAndAnUnknownTypeLogsAndGivesNone) {
    // The box matters for type 5, where the expected icon name is its last digit: 1003 gives 3 and
    // 2004 gives 4. The other types pass 0.
    struct Case {
        int type, box;
        const char* path;
    } cases[] = {{1, 0, "UI/公用/钻石图标"}, {2, 0, "UI/公用/金币图标"}, {3, 0, "UI/公用/轰炸道具"},
                 {4, 0, "UI/公用/减速道具"}, {5, 1003, "UI/公用/3"},     {5, 2004, "UI/公用/4"},
                 {6, 0, "UI/公用/时间加速"}, {7, 0, "UI/公用/信号枪"}};
    for (const Case& c : cases) {
        engine::SpriteRef sprite = T().GetTypeSprite(c.type, c.box);
        ASSERT_TRUE(sprite) << "type " << c.type;
        EXPECT_EQ(sprite->Path(), c.path);
    }
    // Has to come before the loop below, which clears the log and then provokes this very message.
    EXPECT_FALSE(engine::Debug::Contains("根据类型读取图标错误"));
    for (int type : {0, 8, -1}) {
        // Without clearing, the message logged for type 0 would also satisfy the check for 8 and
        // -1.
        engine::Debug::ClearLog();
        EXPECT_FALSE(T().GetTypeSprite(type, 0)) << "type " << type;
        EXPECT_TRUE(engine::Debug::Contains("根据类型读取图标错误 UIDataManager:91"));
    }
}

TEST_F(Toolkit, TallScreensAreTwiceAsHighAsWide) {
    // The limit itself counts as tall: 2160 / 1080 is exactly 2. 1439 is one pixel short of twice
    // 720, so a ratio rounded to 2 would fail here.
    struct Case {
        int w, h;
        bool tall;
    } cases[] = {{1080, 2160, true}, {1080, 1920, false}, {1080, 2340, true}, {720, 1439, false}};
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.w, c.h);
        EXPECT_EQ(T().Is_FullScreen(), c.tall) << c.w << " x " << c.h;
    }
}

TEST_F(Toolkit, ResizingARectangleKeepsItsPivotInPlace) {
    engine::Canvas* canvas = WidgetBuilder::Canvas("Screen", nullptr, 0);
    engine::RectTransform* rect = WidgetBuilder::Rect("Line", canvas->GetTransform(), {200, 50});
    // Pivot (0, 1) is the upper-left corner, so shrinking from 200 x 50 to 100 x 3.13 must move
    // just the right and lower edges.
    rect->SetPivot({0, 1});
    // Taken after the pivot is set and before the resize; the lower-left offset plus the height of
    // 50 gives the corner that has to stay.
    engine::Vector2 corner = rect->OffsetMin() + engine::Vector2{0, 50};  // the upper-left
    UIDataManger::SetRectTransformDeltaSize(rect, {100, 3.13f});
    EXPECT_NEAR(rect->SizeDelta().x, 100, 1e-4);
    EXPECT_NEAR(rect->SizeDelta().y, 3.13f, 1e-4);
    EXPECT_NEAR(rect->OffsetMin().x, corner.x, 1e-4);
    EXPECT_NEAR(rect->OffsetMax().y, corner.y, 1e-4);
}

TEST_F(Toolkit, UIPositionLowersAnObject) {
    engine::GameObject* bar = engine::GameObject::Create("TopBar");
    bar->GetTransform()->SetLocalPosition({5, 100, 2});
    // The amount is subtracted from y alone: 100 - 80 = 20, while x and z keep their values.
    T().UIPosition(bar->GetTransform(), 80);
    EXPECT_EQ(bar->GetTransform()->LocalPosition(), (engine::Vector3{5, 20, 2}));
}

// A press lights the button with its own copy of the highlight material; the shared default
// material is never touched; twice the listeners give the same result.
TEST_F(Toolkit, PressHighlightLightsAnInteractableButtonAndReleaseClearsIt) {
    for (int listeners : {1, 2}) {
        engine::GameObject* button = MakeButton();
        for (int i = 0; i < listeners; ++i) T().AddTriggersListenerLight(button, false);
        // One call adds two triggers, one for the press and one for the release, so two calls
        // leave four.
        EXPECT_EQ(button->GetComponent<engine::EventTrigger>()->Triggers().size(),
                  2u * static_cast<size_t>(listeners));
        auto* image = button->GetComponent<engine::Image>();
        // Adding the listeners does not swap the material; that waits for the press.
        EXPECT_TRUE(image->HasDefaultMaterial());
        engine::Vector2 centre = engine::UI::ScreenCenter(button->GetTransform());
        engine::Input::InjectTouch({1, centre, {}, engine::TouchPhase::Began});
        // The injected touch takes effect in the frame that follows, so the checks need this step.
        Step();
        ASSERT_FALSE(image->HasDefaultMaterial());
        EXPECT_EQ(image->GetMaterial()->Name(), "IconClick");
        EXPECT_FLOAT_EQ(Click(button), 1) << listeners << " listeners";
        engine::Input::InjectTouch({1, centre, {}, engine::TouchPhase::Ended});
        Step();
        EXPECT_FLOAT_EQ(Click(button), 0);
        EXPECT_FALSE(engine::Graphic::DefaultMaterial()->HasProperty("_Click"));
        // Destroying the root removes the canvas along with the button, and the step lets that
        // finish, so the next pass does not press a leftover button at the same centre.
        engine::Destroy(button->GetTransform()->Root()->GetGameObject());
        Step();
    }
}

TEST_F(Toolkit, ANonInteractableButtonDoesNotLightAndReleaseCanDropTheMaterial) {
    engine::GameObject* button = MakeButton();
    T().AddTriggersListenerLight(button, true);
    // Disabled after the listener was added, which shows that the interactable state is tested at
    // press time.
    button->GetComponent<engine::Button>()->SetInteractable(false);
    engine::Vector2 centre = engine::UI::ScreenCenter(button->GetTransform());
    engine::Input::InjectTouch({1, centre, {}, engine::TouchPhase::Began});
    Step();
    EXPECT_FLOAT_EQ(Click(button), 0);
    engine::Input::InjectTouch({1, centre, {}, engine::TouchPhase::Ended});
    Step();
    // The true passed to AddTriggersListenerLight makes the release restore the default material;
    // with false, as in the test above, the image keeps its copy with _Click at 0.
    EXPECT_TRUE(button->GetComponent<engine::Image>()->HasDefaultMaterial());
    // The press half alone lights without the interactable test.
    T().ButtonDownLight(button);
    EXPECT_FLOAT_EQ(Click(button), 1);
    T().ButtonUp(button);
    EXPECT_FLOAT_EQ(Click(button), 0);
}

TEST_F(Toolkit, ButtonScaleBouncesToOnePointOneAndBackInTwoTenths) {
    engine::GameObject* button = MakeButton();
    T().ButtonScale(button);
    // A null object is accepted and must leave the bounce already running undisturbed.
    T().ButtonScale(nullptr);
    Step(6);  // 0.1 s
    EXPECT_NEAR(button->GetTransform()->LocalScale().x, 1.1f, 1e-4);
    Step(6);
    // Compared exactly: the bounce must end on a scale of one, not merely near it.
    EXPECT_EQ(button->GetTransform()->LocalScale(), engine::Vector3::One());
}

TEST_F(Toolkit, TheBattleCoinCountIgnoresNegativeAmounts) {
    T().AddGameingCoin(120, {0, 0});
    T().AddGameingCoin(-50, {0, 0});
    T().AddGameingCoin(30, {0, 0});
    // 120 + 30 = 150; subtracting the -50 would have given 100.
    EXPECT_EQ(T().gameing_coin, 150);
    T().InitGameingCoin();
    EXPECT_EQ(T().gameing_coin, 0);
}

// The icon burst animates six copies, one every 0.07 s, and a new burst clears the copies of
// the one before.
TEST_F(Toolkit, TheIconBurstShowsSixCopiesAndANewBurstClearsTheEarlierOnes) {
    engine::Canvas* canvas = WidgetBuilder::Canvas("Screen", nullptr, 0);
    engine::Transform* parent = canvas->GetTransform();
    auto icon = engine::Resources::MakePrefab("Diamond", [](engine::Transform* p) {
        return WidgetBuilder::Image("Diamond", p, {64, 64})->GetGameObject();
    });
    T().Diamond_An(icon, parent, {100, 200, 0}, {400, 900, 0}, 6);
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(T().move_obj.size(), 6u);
    // The copies start spread around the start point by fixed offsets: the third by (38.7, -16.5),
    // the first by (-22, 0).
    EXPECT_EQ(T().move_pos[2], (engine::Vector2{138.7f, 183.5f}));
    // The first icon starts inside the call itself, before any frame is stepped.
    EXPECT_EQ(T().dimondsTim, 1);
    EXPECT_EQ(T().move_obj[0]->GetTransform()->LocalPosition(), (engine::Vector3{78, 200, 0}));
    EXPECT_NEAR(T().move_obj[0]->GetTransform()->LocalEulerAngles().z, 14.4f, 1e-3);
    Step(5);  // 0.083 s: the second icon has started
    EXPECT_EQ(T().dimondsTim, 2);
    // Held separately because the next burst refills move_obj; the reference turns false once its
    // object is destroyed.
    engine::Ref<engine::GameObject> earlier = T().move_obj[0];

    T().Diamond_An(icon, parent, {0, 0, 0}, {400, 900, 0}, 6);
    Step();
    EXPECT_FALSE(earlier) << "the earlier copies are gone";
    EXPECT_EQ(T().move_obj.size(), 6u);
    // Twelve children here would mean that the first burst's copies were still under the parent.
    EXPECT_EQ(parent->ChildCount(), 6);

    // The seventh call, 0.42 s in, hides the copies.
    StepSeconds(0.5f);
    EXPECT_GT(T().dimondsTim, 5);
    for (auto& copy : T().move_obj) EXPECT_FALSE(copy->ActiveSelf());
    // The flight of 0.8 s ends at the end point, turned back, at scale 0.
    StepSeconds(0.4f);
    // Hiding the copies does not stop their flight. About 0.92 s have passed since the second
    // burst began, enough for the first copy's 0.8 s, whereas the last one started some 0.35 s
    // later and is still under way, so the first is the one checked.
    EXPECT_EQ(T().move_obj[0]->GetTransform()->LocalPosition(), (engine::Vector3{400, 900, 0}));
    EXPECT_NEAR(T().move_obj[0]->GetTransform()->LocalEulerAngles().z, 0, 1e-3);
    EXPECT_EQ(T().move_obj[0]->GetTransform()->LocalScale(), engine::Vector3::Zero());
}

}  // namespace
