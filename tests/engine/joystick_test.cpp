/*
 * Feeds axis values into a Joystick and checks, frame by frame, how the captain's transform and
 * the FollowCamera respond. Axes set between frames reach the captain when the engine steps, and
 * the camera takes its place at target plus offset in that same frame. InitCamera is the
 * exception: it places the camera at once, without a step.
 */
#include "engine/input/joystick.h"

#include <gtest/gtest.h>

#include "engine/engine_all.h"
#include "engine/input/follow_camera.h"

using namespace engine;

namespace {

// The battle's arrangement: a joystick object, a captain it moves, a camera that follows.
class JoystickTest : public ::testing::Test {
  protected:
    JoystickTest() : engine_(Config()) {
        captain_ = GameObject::Create("Captain")->GetTransform();
        joystick_ = GameObject::Create("Joystick")->AddComponent<Joystick>();
        camera_ = GameObject::Create("Main Camera")->AddComponent<FollowCamera>();
        joystick_->SetBoundTransform(captain_);
        joystick_->SetTurnMoveSpeed(6);
        joystick_->SetCamera(camera_);
        camera_->SetTarget(captain_);
        camera_->SetOffset({0, 30, -20});
        // Comes last because it needs the target and offset set above; the camera test reads the
        // resulting position before any frame has run.
        joystick_->InitCamera();
    }
    static EngineConfig Config() {
        EngineConfig c;
        c.logEcho = false;
        return c;
    }
    Engine engine_;
    Transform* captain_;
    Joystick* joystick_;
    FollowCamera* camera_;
};

}  // namespace

TEST_F(JoystickTest, AxesTurnAndMoveTheBoundTransform) {
    struct Case {
        float h, v, added;
        Vector3 perSecond;  // expected motion per second at speed 6
    };
    // For (3, 4) the length is 5, so the stick is cut to (0.6, 0.8), and at speed 6 that gives
    // (3.6, 4.8).
    const Case cases[] = {
        {0, 1, 0, {0, 0, 6}},        // up the screen: forward
        {1, 0, 0, {6, 0, 0}},        // right
        {0, 0.5f, 0, {0, 0, 3}},     // half deflection, half speed
        {3, 4, 0, {3.6f, 0, 4.8f}},  // beyond the rim: clamped to the unit circle
        {0, 1, 90, {6, 0, 0}},       // camera turned a quarter: up the screen is +x
        {0, 1, 180, {0, 0, -6}},
    };
    for (const Case& c : cases) {
        captain_->SetPosition(Vector3::Zero());
        Input::SetAxis("Horizontal", c.h);
        Input::SetAxis("Vertical", c.v);
        joystick_->SetAddedRotation(c.added);
        engine_.Step();  // the injected axes take effect in this frame
        // Measured after the first step, so the 60 frames counted, one second in all, run entirely
        // on the new axes.
        Vector3 start = captain_->Position();
        engine_.RunFrames(60);
        Vector3 moved = captain_->Position() - start;
        EXPECT_NEAR(moved.x, c.perSecond.x, 1e-3) << c.h << "," << c.v << " @" << c.added;
        EXPECT_NEAR(moved.z, c.perSecond.z, 1e-3) << c.h << "," << c.v << " @" << c.added;
        EXPECT_NEAR(Vector3::Angle(captain_->Forward(), c.perSecond), 0, 1e-2);
    }
}

TEST_F(JoystickTest, ReleasedHiddenOrFrozenStickMovesNothing) {
    struct Case {
        const char* what;
        float h, v;
        bool hidden;
        float timeScale;
        float axisV;  // what the joystick answers
    };
    const Case cases[] = {
        {"released", 0, 0, false, 1, 0},
        {"hidden", 0, 1, true, 1, 0},
        {"time stopped", 0, 1, false, 0, 1},
    };
    for (const Case& c : cases) {
        Input::SetAxis("Horizontal", c.h);
        Input::SetAxis("Vertical", c.v);
        // Set on every row, like the time scale, so a row doesn't inherit the hidden state of the
        // one before.
        c.hidden ? joystick_->Hide() : joystick_->Show();
        Time::SetTimeScale(c.timeScale);
        Vector3 start = captain_->Position();
        engine_.RunFrames(30);
        EXPECT_EQ(captain_->Position(), start) << c.what;
        // Hiding silences the axis itself, while a stopped clock holds only the motion: the axis
        // still answers 1.
        EXPECT_FLOAT_EQ(joystick_->GetAxis("Vertical"), c.axisV) << c.what;
        EXPECT_FLOAT_EQ(joystick_->GetAxis("Jump"), 0) << c.what;
    }
}

TEST_F(JoystickTest, FollowCameraKeepsItsOffsetAndLooksAtTheTarget) {
    EXPECT_EQ(camera_->GetTransform()->Position(), Vector3(0, 30, -20));
    Input::SetAxis("Horizontal", 0.6f);
    Input::SetAxis("Vertical", 0.8f);
    for (int i = 0; i < 40; ++i) {
        engine_.Step();
        // Exact equality needs the camera placed after the captain has moved; placed before, it
        // would trail by 6 / 60 = 0.1.
        EXPECT_EQ(camera_->GetTransform()->Position() - captain_->Position(), Vector3(0, 30, -20));
    }
    // Forty frames at speed 6 cover about 4 units, so this proves the loop watched a moving
    // captain.
    EXPECT_GT(captain_->Position().Magnitude(), 3.0f);
    EXPECT_NEAR(Vector3::Angle(camera_->GetTransform()->Forward(), Vector3(0, -30, 20)), 0, 1e-2);

    // A new angle: offset and added rotation change, the placement is re-initialised at once.
    camera_->SetOffset({-20, 30, 0});
    // A quarter turn carries the old offset (0, 30, -20) to (-20, 30, 0), so stick and view stay
    // aligned.
    joystick_->SetAddedRotation(90);
    joystick_->InitCamera();
    EXPECT_EQ(camera_->GetTransform()->Position(), captain_->Position() + Vector3(-20, 30, 0));
}

TEST_F(JoystickTest, CameraStaysWhereItIsOnceItsTargetIsGone) {
    engine_.Step();
    Vector3 at = camera_->GetTransform()->Position();
    // The joystick is still bound to this transform too, so the empty error log covers both
    // components.
    Destroy(captain_->GetGameObject());
    engine_.RunFrames(3);
    EXPECT_EQ(camera_->GetTransform()->Position(), at);
    EXPECT_TRUE(Debug::Errors().empty());
}
