// The small screen aids as players meet them: a button's own highlight, the guide's type
// writer, the rating pop-up and the help panel, pressed through the UI hit test.
#include <gtest/gtest.h>

#include <string>

#include "data/player_data_manage.h"
#include "data/read_text_config.h"
#include "engine/engine_all.h"
#include "engine/ui/ui_all.h"
#include "services/button_light.h"
#include "services/comment_pop.h"
#include "services/type_writer.h"
#include "services/ui_help_control.h"
#include "services/widget_builder.h"
#include "services_fixture.h"

namespace {

// Runs four small interface helpers on a headless screen and checks what a player would see or
// hear. The base fixture supplies a canvas, a one-finger touch and a count of click sounds. The
// derived fixtures each add one helper to that canvas and keep a reference to it, while the button
// light is added inside its own tests. Tests then press widgets or tap keys, step frames so that
// input and timed motion take effect, and read back texts, materials, scales and active flags.
// Time moves only through these steps, so the expected values depend on how far each test has
// stepped.
class Aids : public testing_support::ServicesTest {
  protected:
    // Base constructors run first, so the derived fixtures find screen_ set and the text table
    // loaded when they build their helper.
    Aids() {
        Step();  // the text table is in from the second frame
        screen_ = WidgetBuilder::Canvas("Screen", nullptr, 0)->GetTransform();
    }
    // Sends one phase of finger 1 at the widget's centre and runs a frame to handle it. A full
    // press takes two calls, Began and then Ended; after Began alone the finger stays down.
    void Touch(engine::GameObject* widget, engine::TouchPhase phase) {
        engine::Input::InjectTouch(
            {1, engine::UI::ScreenCenter(widget->GetTransform()), {}, phase});
        Step();
    }
    const ReadTextConfig& Texts() { return *ReadTextConfig::_instance; }
    // The log adds up over the whole test, so callers take a reading first and compare the
    // difference.
    static int SmallButtonPlays() {
        return static_cast<int>(engine::AudioLog::Of("Audio/Effect/SmallButton").size());
    }
    engine::Transform* screen_ = nullptr;
};

// The highlight is a number in the image's material: 1 is lit, 0 is not.
float ClickOf(engine::GameObject* o) {
    return o->GetComponent<engine::Image>()->GetMaterial()->GetFloat("_Click");
}

TEST_F(Aids, AButtonLightLightsWhilePressedOnlyWhenInteractableAndAlwaysClearsOnRelease) {
    for (bool interactable : {true, false}) {
        engine::Button* button = WidgetBuilder::Button("Rate", screen_, {300, 120}, {0, 0});
        button->SetInteractable(interactable);
        engine::GameObject* go = button->GetGameObject();
        go->AddComponent<ButtonLight>();
        Step();
        EXPECT_EQ(go->GetComponent<engine::Image>()->GetMaterial()->Name(), "IconClickMesh");
        Touch(go, engine::TouchPhase::Began);
        EXPECT_FLOAT_EQ(ClickOf(go), interactable ? 1 : 0) << "interactable " << interactable;
        // Lit by hand, because a button that is not interactable never lit up; without this the
        // check after release would pass even if release did nothing.
        go->GetComponent<engine::Image>()->GetMaterial()->SetFloat("_Click", 1);
        Touch(go, engine::TouchPhase::Ended);
        EXPECT_FLOAT_EQ(ClickOf(go), 0);
        // The next round puts its button on the same spot, so this one has to be gone by then.
        engine::Destroy(go);
        Step();
    }
}

TEST_F(Aids, AButtonLightCanLightTheImageOfAChild) {
    engine::Button* button = WidgetBuilder::Button("Shop", screen_, {300, 120}, {0, 0});
    engine::Image* icon = WidgetBuilder::Image("Icon", button->GetTransform(), {80, 80});
    // The icon covers the button's centre, where the touch lands; with its raycast off, the button
    // itself is hit.
    icon->SetRaycastTarget(false);
    // Child 0 is the icon. The button's own image then keeps its default material, as checked at
    // the end.
    button->GetGameObject()->AddComponent<ButtonLight>()->layer = 0;
    Step();
    Touch(button->GetGameObject(), engine::TouchPhase::Began);
    EXPECT_FLOAT_EQ(ClickOf(icon->GetGameObject()), 1);
    EXPECT_TRUE(button->GetGameObject()->GetComponent<engine::Image>()->HasDefaultMaterial());
}

class Typing : public Aids {
  protected:
    Typing() {
        engine::GameObject* guide =
            engine::GameObject::CreateWith<engine::RectTransform>("Guide", screen_);
        writer_ = guide->AddComponent<TypeWriter>();
        field_ = WidgetBuilder::Text("Words", screen_, {800, 200}, {0, 400}, 40);
        back_ = WidgetBuilder::Button("GuideLayer", screen_, {1080, 1920}, {0, 0});
        // The handler writes to a member of the fixture, which outlives the button's use in the
        // test. The count shows whether the guide's own handler ran.
        int* presses = &guidePresses_;
        back_->OnClick().Subscribe([presses] { ++*presses; });
        Step();
        writer_->backButton = back_;
    }
    engine::Ref<TypeWriter> writer_;
    engine::Ref<engine::Text> field_;
    engine::Ref<engine::Button> back_;
    int guidePresses_ = 0;
};

// The first letter appears within StartTyper itself, so three letters need only two waits, 0.2 s.
// The steps are whole characters, not bytes: each of these takes several bytes in UTF-8.
TEST_F(Typing, TypesOneLetterEveryTenthOfASecond) {
    ASSERT_EQ(TypeWriter::_inctence.Get(), writer_.Get());
    writer_->StartTyper(field_.Get(), "快跑啊");
    EXPECT_EQ(field_->GetText(), "快");
    StepSeconds(0.1f);
    EXPECT_EQ(field_->GetText(), "快跑");
    StepSeconds(0.1f);
    EXPECT_EQ(field_->GetText(), "快跑啊");
    StepSeconds(0.5f);
    EXPECT_EQ(field_->GetText(), "快跑啊");
}

// At the slow pace 0.8 s would show about 9 of the 20 letters: one at once and one for each 0.1 s.
// The full text at the end is therefore possible only if the press sped it up.
TEST_F(Typing, TheGuideButtonMakesTheRestComeTenTimesFaster) {
    writer_->StartTyper(field_.Get(), "abcdefghijklmnopqrst");  // 20 letters: 2 s
    StepSeconds(0.3f);
    int clicks = SmallButtonPlays();
    ASSERT_TRUE(engine::UI::ClickWidget(back_->GetTransform()));
    EXPECT_EQ(guidePresses_, 0) << "the guide's own handler is off while typing";
    EXPECT_EQ(SmallButtonPlays(), clicks + 1);
    EXPECT_FALSE(back_->Interactable());
    EXPECT_FLOAT_EQ(writer_->time, 0.01f);
    // The wait under way ends, then a letter comes every frame instead of every 0.1 s.
    StepSeconds(0.5f);
    EXPECT_EQ(field_->GetText(), "abcdefghijklmnopqrst");
}

// The new text shows x at once, y after 0.1 s and z after 0.2 s, so 0.25 s is enough. The extra
// second is longer than the old ten letters would need, so typing left over from them would show.
TEST_F(Typing, ANewTextReplacesTheOneBeingTypedAtTheSlowPaceAgain) {
    writer_->StartTyper(field_.Get(), "abcdefghij");
    StepSeconds(0.2f);
    writer_->CloseTyper();
    writer_->StartTyper(field_.Get(), "xyz");
    EXPECT_FLOAT_EQ(writer_->time, 0.1f);
    EXPECT_EQ(field_->GetText(), "x");
    StepSeconds(0.25f);
    EXPECT_EQ(field_->GetText(), "xyz");
    StepSeconds(1);
    EXPECT_EQ(field_->GetText(), "xyz") << "the first text no longer types";
}

class Rating : public Aids {
  protected:
    Rating() {
        engine::Instantiate(engine::Resources::LoadPrefab(CommentPop::kTemplate), screen_);
        // Read straight after Instantiate with no frame between, so the pop-up has to register
        // itself while it is being created.
        pop_ = CommentPop::_instence;
        pop_->_mask->GetGameObject()->SetActive(true);  // the lobby's own set-up shows it
        pop_->_showLayer->SetActive(true);
        Step();
    }
    bool Shown() { return pop_->_showLayer->ActiveSelf(); }
    engine::Ref<CommentPop> pop_;
};

TEST_F(Rating, CaptionsComeFromTheTextTableAndShowThisLayerChangesNothing) {
    EXPECT_EQ(pop_->_title->GetText(), Texts().GetTextLanguage("UI", "Rating"));
    EXPECT_EQ(pop_->_desText->GetText(), Texts().GetTextLanguage("UI", "ComentDes"));
    EXPECT_EQ(pop_->_commentText->GetText(), Texts().GetTextLanguage("UI", "Comment"));
    // Hidden beforehand, so that a ShowThisLayer that did show the layer would fail the check.
    pop_->_showLayer->SetActive(false);
    pop_->ShowThisLayer();
    EXPECT_FALSE(Shown());
}

// The store page and the saved flag are checked before any time is stepped: both happen at the
// press, not when the pop-up has gone. The two waits, 0.2 s and then 0.15 s, fall on either side
// of the 0.3 s shrink.
TEST_F(Rating, TheRateButtonOpensTheStorePageRemembersTheRatingAndHides) {
    ASSERT_FALSE(PlayerDataManage::_instance->_save_data.is_Com);
    auto r = engine::UI::ClickWidget(pop_->_commentButton->GetTransform());
    ASSERT_TRUE(r) << r.reason;
    ASSERT_EQ(engine::Application::OpenedUrls().size(), 1u);
    EXPECT_EQ(engine::Application::OpenedUrls()[0], CommentPop::kDefaultStoreUrl);
    EXPECT_TRUE(PlayerDataManage::_instance->_save_data.is_Com);
    StepSeconds(0.2f);
    EXPECT_TRUE(Shown()) << "it shrinks for 0.3 s first";
    StepSeconds(0.15f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(pop_->_mask->GetGameObject()->ActiveSelf());
}

TEST_F(Rating, TheMaskAndThePKeyHideIt) {
    // A point near the screen's corner, outside the window, so the touch meets the mask.
    engine::Vector2 corner{30, 30};
    ASSERT_EQ(engine::UI::Raycast(corner), pop_->_mask->GetGameObject());
    engine::Input::InjectTouch({1, corner, {}, engine::TouchPhase::Began});
    Step();
    engine::Input::InjectTouch({1, corner, {}, engine::TouchPhase::Ended});
    StepSeconds(0.4f);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());

    // The first hide has to be undone by hand before the P key is tried, including the scale that
    // the shrink left behind, since ShowThisLayer does not bring the pop-up back.
    pop_->_mask->SetAlpha(0.6f);
    pop_->_mask->GetGameObject()->SetActive(true);
    pop_->_showLayer->SetActive(true);
    pop_->_showLayer->GetTransform()->SetLocalScale(engine::Vector3::One());
    engine::Input::TapKey(engine::KeyCode::P);
    StepSeconds(0.4f);
    EXPECT_FALSE(Shown());
}

class Help : public Aids {
  protected:
    Help() {
        engine::Instantiate(engine::Resources::LoadPrefab(UIHelpControl::kTemplate), screen_);
        help_ = UIHelpControl::_instance;
        shop_ =
            WidgetBuilder::Button("HelpShop", screen_, {120, 120}, {-400, 800})->GetGameObject();
        box_ = WidgetBuilder::Button("HelpBox", screen_, {120, 120}, {400, 800})->GetGameObject();
        // Both entries are handed over before the frame is stepped; they are created visible and
        // the tests find them hidden after it.
        help_->open_button_shop = shop_;
        help_->open_button_box = box_;
        Step();
    }
    bool Open() { return help_->_window->ActiveInHierarchy(); }
    std::string State() {
        return help_->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().name;
    }
    engine::Ref<UIHelpControl> help_;
    engine::Ref<engine::GameObject> shop_, box_;
};

// Either argument leaves the shop entry hidden, so callers cannot use DisPlayControl to bring it
// up.
TEST_F(Help, EntriesStartHiddenAndShowingTheShopEntryHidesItAgain) {
    EXPECT_FALSE(shop_->ActiveSelf());
    EXPECT_FALSE(box_->ActiveSelf());
    EXPECT_FALSE(help_->is_open_help);
    help_->DisPlayControl(true);
    EXPECT_FALSE(shop_->ActiveSelf());
    help_->DisPlayControl(false);
    EXPECT_FALSE(shop_->ActiveSelf());
}

TEST_F(Help, AnEntryOpensThePanelWithItsNineTextsAndTheCloseButtonClosesIt) {
    // Entries start hidden and a hidden widget takes no press, so the test shows this one itself.
    box_->SetActive(true);
    int clicks = SmallButtonPlays();
    auto r = engine::UI::ClickWidget(box_->GetTransform());
    ASSERT_TRUE(r) << r.reason;
    EXPECT_TRUE(help_->is_open_help);
    EXPECT_TRUE(Open());
    EXPECT_EQ(State(), "OpenHelpPlane");
    EXPECT_EQ(SmallButtonPlays(), clicks + 1);
    // Of the nine keys, JapanOne1 to JapanOne9, the first, the second and the last are compared.
    EXPECT_EQ(help_->title_text->GetText(), Texts().GetTextLanguage("UI", "JapanOne1"));
    EXPECT_EQ(help_->explain_text_1->GetText(), Texts().GetTextLanguage("UI", "JapanOne2"));
    EXPECT_EQ(help_->explain_details_text_4->GetText(), Texts().GetTextLanguage("UI", "JapanOne9"));
    // The pressed entry bounces.
    Step(6);
    // The scale is still moving, so this value belongs to exactly six frames after the press;
    // another step count needs another number.
    EXPECT_NEAR(box_->GetTransform()->LocalScale().x, 1.1f, 1e-4);
    help_->OpenHelpPlane(box_.Get());
    EXPECT_EQ(SmallButtonPlays(), clicks + 1) << "open already: nothing";

    r = engine::UI::ClickWidget(help_->_window->GetTransform()->Find("CloseButton"));
    ASSERT_TRUE(r) << r.reason;
    EXPECT_FALSE(help_->is_open_help);
    EXPECT_FALSE(Open());
    EXPECT_EQ(State(), "CloseHelpPlane");
    EXPECT_EQ(SmallButtonPlays(), clicks + 2);
    // A repeated close is ignored just like a repeated open: the sound count stays at two, one for
    // the opening and one for the closing.
    help_->CloseHelpPlane();
    EXPECT_EQ(SmallButtonPlays(), clicks + 2);
}

}  // namespace
