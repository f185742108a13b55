// Time, calls by name and routines.
#include <string>
#include <vector>

#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Each routine adds to resumed once its wait ends, so a test can tell from one counter how far the
// routines have come.
class Waiter : public Behaviour {
  public:
    int resumed = 0;
    int pings = 0;
    float resumedAtReal = -1;
    bool cancelInPing = false;
    Routine WaitScaled(float s) {
        co_await WaitForSeconds{s};
        ++resumed;
        resumedAtReal = Time::UnscaledTime();
    }
    Routine WaitReal(float s) {
        co_await WaitForSecondsRealtime{s};
        ++resumed;
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame{};
            ++resumed;
        }
    }
    // The routine keeps the caller's pointer and reads it on each poll, so the flag must outlive
    // the wait.
    Routine Until(bool* flag) {
        auto raised = WaitUntil{[flag] { return *flag; }};
        co_await raised;
        ++resumed;
    }
    Routine Immediate() { co_return; }
    Routine Chain(int n) {
        // Long chains of children that finish at once must not grow the stack.
        for (int i = 0; i < n; ++i) co_await Immediate();
        ++resumed;
    }
    Routine Child() {
        co_await WaitForSeconds{0.1f};
        ++resumed;
    }
    Routine Parent() {
        co_await Child();
        ++resumed;
        co_await Child();
        ++resumed;
    }
    // Can cancel its own repetition from inside the call, the case where the engine is still
    // working through the firings due.
    void Ping() {
        ++pings;
        if (cancelInPing) CancelInvoke("Ping");
    }
    ENGINE_METHODS(Waiter, Behaviour, ENGINE_METHOD(Waiter, Ping))
};

class ScheduleTest : public EngineTest {
  protected:
    // Initialised after the EngineTest base, so the engine already exists when the object is made.
    Waiter* w = GameObject::Create("w")->AddComponent<Waiter>();
};

TEST_F(ScheduleTest, WaitForSecondsNeverResumesAtTimeScaleZero) {
    Time::SetTimeScale(0);
    w->StartCoroutine(w->WaitScaled(0.5f));
    // 600 frames are ten real seconds, twenty times the wait, and still no game time passes.
    Step(600);
    EXPECT_EQ(w->resumed, 0);
}

TEST_F(ScheduleTest, WaitForSecondsAtQuarterSpeedResumesAfterTwoRealSeconds) {
    Time::SetTimeScale(0.25f);
    w->StartCoroutine(w->WaitScaled(0.5f));
    // 0.5 s of game time at a quarter speed takes 0.5 / 0.25 = 2 real seconds, or 120 frames. One
    // frame less must not resume, and two more must.
    Step(119);
    EXPECT_EQ(w->resumed, 0);
    Step(2);
    EXPECT_EQ(w->resumed, 1);
    EXPECT_NEAR(w->resumedAtReal, 2.0f, 1.0f / 30.0f);
}

TEST_F(ScheduleTest, RealtimeWaitIgnoresTheTimeScale) {
    Time::SetTimeScale(0);
    w->StartCoroutine(w->WaitReal(0.5f));
    StepSeconds(0.45f);
    EXPECT_EQ(w->resumed, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(w->resumed, 1);
}

TEST_F(ScheduleTest, WaitsOfZeroOrLessStillYieldOneFrame) {
    struct Case {
        float seconds;
    };
    for (Case c : {Case{0.0f}, Case{-1.0f}}) {
        w->resumed = 0;
        w->StartCoroutine(w->WaitScaled(c.seconds));
        // Even a wait of zero or below hands control back first, so nothing has resumed when
        // StartCoroutine returns.
        EXPECT_EQ(w->resumed, 0) << c.seconds;
        Step();
        EXPECT_EQ(w->resumed, 1) << c.seconds;
    }
    w->resumed = 0;
    w->StartCoroutine(w->Frames(3));
    Step(2);
    EXPECT_EQ(w->resumed, 2);
    Step();
    EXPECT_EQ(w->resumed, 3);
}

TEST_F(ScheduleTest, WaitUntilPollsEachFrame) {
    bool flag = false;
    w->StartCoroutine(w->Until(&flag));
    Step(5);
    EXPECT_EQ(w->resumed, 0);
    flag = true;
    Step();
    EXPECT_EQ(w->resumed, 1);
}

TEST_F(ScheduleTest, NestedRoutinesResumeTheirParent) {
    w->StartCoroutine(w->Parent());
    StepSeconds(0.15f);
    // The first child ends at about 0.1 s and its parent goes on in the same frame. The second
    // child starts only then and ends near 0.2 s, inside the next 0.15 s.
    EXPECT_EQ(w->resumed, 2);  // child, then parent
    StepSeconds(0.15f);
    EXPECT_EQ(w->resumed, 4);
}

TEST_F(ScheduleTest, LongChainOfImmediateChildrenFinishesInOneCall) {
    w->StartCoroutine(w->Chain(200000));
    // No Step has run: a routine starts inside StartCoroutine and goes on until something really
    // waits.
    EXPECT_EQ(w->resumed, 1);
}

TEST_F(ScheduleTest, StopByNameAndHandle) {
    auto h = w->StartCoroutine("a", w->WaitScaled(0.1f));
    w->StartCoroutine("b", w->WaitScaled(0.1f));
    w->StartCoroutine("b", w->WaitScaled(0.1f));
    // Stops both routines started as "b" and leaves "a" alone, so only one of the three resumes.
    w->StopCoroutine("b");
    EXPECT_TRUE(w->IsRunning(h));
    StepSeconds(0.2f);
    EXPECT_EQ(w->resumed, 1);
    auto h2 = w->StartCoroutine(w->WaitScaled(0.1f));
    w->StopCoroutine(h2);
    EXPECT_FALSE(w->IsRunning(h2));
    StepSeconds(0.2f);
    EXPECT_EQ(w->resumed, 1);
}

TEST_F(ScheduleTest, InvokeAndInvokeRepeating) {
    w->Invoke("Ping", 0.5f);
    EXPECT_TRUE(w->IsInvoking("Ping"));
    StepSeconds(0.45f);
    EXPECT_EQ(w->pings, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(w->pings, 1);
    EXPECT_FALSE(w->IsInvoking("Ping"));
    w->InvokeRepeating("Ping", 0, 0.25f);
    StepSeconds(1.0f);
    // The single call made one. Firings at 0, 0.25, 0.5 and 0.75 s make five, and the one at 1.0 s
    // may fall on either side of the last frame.
    EXPECT_GE(w->pings, 5);
    w->CancelInvoke("Ping");
    int n = w->pings;
    StepSeconds(1.0f);
    EXPECT_EQ(w->pings, n);
}

TEST_F(ScheduleTest, RepeatingCallCancelledInsideACatchUpNeverFiresAgain) {
    w->InvokeRepeating("Ping", 0.01f, 0.01f);
    w->cancelInPing = true;
    Step(1, 0.2f);  // twenty firings due in one frame
    // The cancel in the first firing must also drop the ones still due in this same frame.
    EXPECT_EQ(w->pings, 1);
}

TEST_F(ScheduleTest, UnknownMethodIsLoggedNotFatal) {
    w->Invoke("Nope", 0);
    Step(2);
    EXPECT_TRUE(Debug::Contains("Nope"));
}

TEST_F(ScheduleTest, TimeScaleStopsGameTimeNotRealTime) {
    Step(60);
    float game = Time::GameTime(), real = Time::UnscaledTime();
    Time::SetTimeScale(0);
    Step(60);
    EXPECT_FLOAT_EQ(Time::GameTime(), game);
    EXPECT_NEAR(Time::UnscaledTime(), real + 1.0f, 1e-4);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0f / 60.0f, 1e-6);
    // A negative scale is held at zero, so game time cannot run backwards.
    Time::SetTimeScale(-3);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // Frames are counted at scale 0 too: 60 before the change and 60 after.
    EXPECT_EQ(Time::FrameCount(), 120);
}

}  // namespace
