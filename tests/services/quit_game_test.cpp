// The quit panel on the persistent root, pressed through the UI as a finger would: it opens
// once, holds game time while open, gives back the time scale it found, and quits through the
// Java run time's exit.
#include "services/quit_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/read_text_config.h"
#include "engine/engine_all.h"
#include "engine/ui/ui_all.h"
#include "services_fixture.h"

namespace {

constexpr const char* kPanel = "GameServices/Canvas/QuitPlane";

class Quit : public testing_support::ServicesTest {
  protected:
    Quit() { Step(); }  // the text table is in from the second frame
    QuitGame& Q() { return *QuitGame::_QuitGame; }
    bool WindowShown() {
        return engine::UI::FindWidget(std::string(kPanel) + "/Window")
            ->GetGameObject()
            ->ActiveInHierarchy();
    }
    std::string State() {
        return Q().GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().name;
    }
    engine::UIClickResult Press(const std::string& button) {
        return engine::UI::ClickWidget(std::string(kPanel) + "/Window/" + button);
    }
};

TEST_F(Quit, StartsClosedAndItsButtonsCannotBePressed) {
    EXPECT_FALSE(Q().is_open_quitplane);
    EXPECT_FALSE(WindowShown());
    EXPECT_FALSE(Press("CancelButton"));
    EXPECT_EQ(State(), "Closed");
}

TEST_F(Quit, TwoOpeningsOpenItOnceWithTheCaptionsOfTheTextTableAndOneCancelClosesIt) {
    Q().OpenQuitPlane();
    Step();
    Q().OpenQuitPlane();
    EXPECT_TRUE(Q().is_open_quitplane);
    EXPECT_TRUE(WindowShown());
    EXPECT_EQ(State(), "OpenQuitPlane");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
    const ReadTextConfig& texts = *ReadTextConfig::_instance;
    ASSERT_TRUE(texts.IsLoaded());
    EXPECT_EQ(Q().tip_1_text->GetText(), texts.GetTextLanguage("UI", "SystemTips"));
    EXPECT_EQ(Q().tip_2_text->GetText(), texts.GetTextLanguage("UI", "IsQuit"));
    EXPECT_EQ(Q().sure_text->GetText(), texts.GetTextLanguage("UI", "Quit"));
    EXPECT_EQ(Q().cancel_text->GetText(), texts.GetTextLanguage("UI", "Cancel"));
    EXPECT_NE(Q().cancel_text->GetText(), "Cancel") << "the table's text, not its key";

    auto r = Press("CancelButton");
    ASSERT_TRUE(r) << r.reason;
    EXPECT_FALSE(Q().is_open_quitplane);
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(State(), "CloseQuitPlane");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    Q().CancelQuit();  // closed: nothing
    EXPECT_EQ(State(), "CloseQuitPlane");
}

TEST_F(Quit, TheMaskStopsTouchesOnTheScreensBelow) {
    Q().OpenQuitPlane();
    engine::Vector2 centre{540, 960};
    EXPECT_EQ(engine::UI::Raycast(centre)->Name(), "Window");
    EXPECT_EQ(engine::UI::Raycast({40, 40})->Name(), "Mask");
}

TEST_F(Quit, GameTimeStaysStoppedWhileOpenEvenWhenOtherCodeRestartsIt) {
    engine::Time::SetTimeScale(0);  // a battle's countdown
    Step();
    Q().OpenQuitPlane();
    Step(10);
    engine::Time::SetTimeScale(1);  // the countdown ends meanwhile
    float before = engine::Time::GameTime();
    Step(30);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
    // At most the frame in which the countdown ended runs on.
    EXPECT_NEAR(engine::Time::GameTime(), before, 1.0f / 60.0f + 1e-4f);
    ASSERT_TRUE(Press("CancelButton"));
    // The countdown had ended: its time scale comes back, not the one found at opening.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
}

// The lobby's 1, a battle paused or counting down at 0, the defeat slow-down's 0.25.
class QuitRestore : public Quit, public ::testing::WithParamInterface<float> {};

TEST_P(QuitRestore, CancelGivesBackTheTimeScaleFoundAtOpening) {
    engine::Time::SetTimeScale(GetParam());
    Step();
    Q().OpenQuitPlane();
    Step(20);
    ASSERT_TRUE(Press("CancelButton"));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), GetParam());
    Step();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scales, QuitRestore, ::testing::Values(1.0f, 0.0f, 0.25f));

TEST_F(Quit, TheAKeyOpensIt) {
    engine::Input::TapKey(engine::KeyCode::A);
    Step();
    EXPECT_TRUE(Q().is_open_quitplane);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
}

TEST_F(Quit, ConfirmCallsTheJavaExitWithZeroThenQuits) {
    std::vector<std::string> calls;
    engine::NativeBridge::RegisterClass(
        "java.lang.System",
        [&](std::string_view method, const std::vector<engine::NativeValue>& args) {
            calls.push_back(std::string(method) + " " + engine::NativeValueText(args.at(0)));
            return engine::NativeValue{};
        });
    Q().OpenQuitPlane();
    ASSERT_TRUE(Press("SureButton"));
    EXPECT_EQ(calls, std::vector<std::string>{"exit 0"});
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(Quit, AFailingJavaExitReachesTheCallerAndTheGameDoesNotQuit) {
    Q().OpenQuitPlane();
    EXPECT_THROW(Q().SureQuitGame(), engine::NativeBridgeError);
    EXPECT_FALSE(engine::Application::QuitRequested());
    // Pressed through the UI, the failure is logged and the game goes on.
    ASSERT_TRUE(Press("SureButton"));
    EXPECT_TRUE(engine::Debug::Contains("java.lang.System"));
    EXPECT_FALSE(engine::Application::QuitRequested());
}

}  // namespace
