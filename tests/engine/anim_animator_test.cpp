// Animator driven through the real frame loop: transitions, clip events, state hooks,
// layers, Play and update modes.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/engine_all.h"

using namespace engine;

namespace {

using Log = std::vector<std::pair<int, std::string>>;  // frame, what happened
// The tests build animators from small JSON controllers, run the engine in fixed frames and
// compare what happened, and in which frame, with a hand-worked list. Clip events reach Receiver
// and state changes reach RecordingHook; both write through Note into the shared g_log, while hook
// updates are counted in g_updates. SetUp empties both and registers the hooks under the names the
// controllers use. Tests that loop over cases destroy their animator and step once more before the
// next case, so that it cannot add to the next log.
Log g_log;
std::map<std::string, int> g_updates;  // state -> hook updates

// The frame number is stored with the text so that a test can check when a call came, not just
// that it came.
void Note(std::string what) {
    g_log.emplace_back(Time::FrameCount(), std::move(what));
}

// The target of the clip events. An event's "function" text names one of the methods listed in
// ENGINE_METHODS, and its "string" or "int" value arrives as the argument. A new event method
// therefore needs an entry in that list as well as a body.
class Receiver : public Behaviour {
  public:
    void Hit() { Note("Hit"); }
    void Late() { Note("Late"); }
    void Tick() { Note("Tick"); }
    void Shout(const std::string& s) { Note("Shout " + s); }
    void Count(int n) { Note("Count " + std::to_string(n)); }
    void Boom() { throw std::runtime_error("boom"); }
    void Begin321(const std::string& digit) { Note("Begin321 " + digit); }
    // Restores the time scale from inside an event, which lets the countdown test see that the
    // last event really ran.
    void End321() {
        Time::SetTimeScale(1);
        Note("End321");
    }
    ENGINE_METHODS(Receiver, Behaviour, ENGINE_METHOD(Receiver, Hit), ENGINE_METHOD(Receiver, Late),
                   ENGINE_METHOD(Receiver, Tick), ENGINE_METHOD(Receiver, Shout),
                   ENGINE_METHOD(Receiver, Count), ENGINE_METHOD(Receiver, Boom),
                   ENGINE_METHOD(Receiver, Begin321), ENGINE_METHOD(Receiver, End321))
};

// Enter and exit go into the log in order. Updates come frame after frame and would swamp it, so
// they are only counted per state.
class RecordingHook : public StateHook {
  public:
    void OnStateEnter(Animator*, const AnimatorStateInfo& info, int layer) override {
        Note("enter " + Name(info, layer));
    }
    void OnStateUpdate(Animator*, const AnimatorStateInfo& info, int layer) override {
        g_updates[Name(info, layer)]++;
    }
    void OnStateExit(Animator*, const AnimatorStateInfo& info, int layer) override {
        Note("exit " + Name(info, layer));
    }
    // Layer 0 keeps the plain state name; other layers add their index, so Blink on layer 1
    // becomes "Blink@1".
    static std::string Name(const AnimatorStateInfo& info, int layer) {
        return layer == 0 ? info.name : info.name + "@" + std::to_string(layer);
    }
};

// Sends its animator back to "Idle" the moment its state starts.
class BounceHook : public StateHook {
  public:
    void OnStateEnter(Animator* animator, const AnimatorStateInfo&, int) override {
        animator->Play("Idle");
    }
};

// Stands first in a state's hook list to show that an exception in one hook does not stop the
// hooks after it.
class ThrowingHook : public StateHook {
  public:
    void OnStateEnter(Animator*, const AnimatorStateInfo&, int) override {
        throw std::runtime_error("no boss here");
    }
};

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_log.clear();
        g_updates.clear();
        StateHookRegistry::Register<RecordingHook>("RecordingHook");
        StateHookRegistry::Register<BounceHook>("BounceHook");
        StateHookRegistry::Register<ThrowingHook>("ThrowingHook");
    }

    // The name matters little to most tests. The Receiver sits on the same object as the Animator,
    // where the clip events find it.
    Animator* Make(const std::string& controller, std::string name = "Hero") {
        GameObject* go = GameObject::Create(std::move(name));
        go->AddComponent<Receiver>();
        auto* a = go->AddComponent<Animator>();
        a->SetController(AnimatorController::Parse(controller, "test"));
        return a;
    }

    EngineConfig Config() {
        EngineConfig c;
        c.logEcho = false;
        return c;
    }
    // Config runs while the fixture is still being constructed, which is fine as long as it reads
    // no members. A new engine per test also lets the tests write absolute frame numbers, starting
    // at 1.
    Engine engine{Config()};
};

// Shared by several tests, whose expected frames depend on these times. Attack leaves at 0.92,
// after Hit and Shout but before Late at 0.97. Idle has no hook, so entering or leaving it logs
// nothing. Death has no way out of its own.
const char* kFighter = R"({
  "parameters": [{"name": "Attack", "type": "Trigger"}, {"name": "Dead", "type": "Bool"}],
  "clips": {
    "idle": {"length": 1, "loop": true, "events": [{"time": 0.45, "function": "Tick"}]},
    "attack": {"length": 1, "events": [
      {"time": 0.25, "function": "Hit"},
      {"time": 0.55, "function": "Shout", "string": "go"},
      {"time": 0.97, "function": "Late"}]},
    "die": {"length": 2}
  },
  "layers": [{
    "anyState": [{"to": "Death", "conditions": [{"param": "Dead"}]}],
    "states": [
      {"name": "Idle", "clip": "idle",
       "transitions": [{"to": "Attack", "conditions": [{"param": "Attack"}]}]},
      {"name": "Attack", "clip": "attack", "hooks": ["RecordingHook"],
       "transitions": [{"to": "Idle", "exitTime": 0.92}]},
      {"name": "Death", "clip": "die", "hooks": ["RecordingHook"]}
    ]}]
})";

TEST_F(AnimatorTest, TriggerWithExitTimeRunsEventsAtTheirTimesAndTheHookExit) {
    Animator* a = Make(kFighter);
    engine.Step(0.1f);  // frame 1: Idle plays 0.1 s
    a->SetTrigger("Attack");
    engine.RunFrames(14, 0.1f);

    // Attack starts in frame 2 and advances 0.1 s a frame: Hit at 0.25 s lands in frame 4,
    // Shout at 0.55 s in frame 7, and the exit time 0.92 is reached in frame 11, before the
    // event at 0.97, which never fires. Idle plays the rest of frame 11 (0.08 s), so its
    // event at 0.45 s lands in frame 15. The trigger was consumed: no second attack.
    const Log expected = {
        {2, "enter Attack"}, {4, "Hit"}, {7, "Shout go"}, {11, "exit Attack"}, {15, "Tick"}};
    EXPECT_EQ(g_log, expected);
    // Frame 11 brings the exit and no further update, so ten frames of Attack give nine updates.
    EXPECT_EQ(g_updates["Attack"], 9);  // frames 2 to 10
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // A state answers to its short name and to the name with its layer in front. The controller
    // gives this layer no name, so it is called "Base Layer".
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsEveryLoopAndNormalisedTimeCountsLoops) {
    Animator* a = Make(kFighter);
    engine.RunFrames(30, 0.1f);
    // Each loop lasts ten frames, and 0.45 s is passed in the fifth of them, hence frames 5, 15
    // and 25.
    const Log expected = {{5, "Tick"}, {15, "Tick"}, {25, "Tick"}};
    EXPECT_EQ(g_log, expected);
    // The time is not wrapped back to 0 at the end of a loop: 3 s of a 1 s clip read as 3.0.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.0f, 1e-4f);
}

TEST_F(AnimatorTest, AnyStateTransitionInterruptsAStateAndRunsItsExit) {
    struct Case {
        const char* name;
        bool attackFirst;
        Log expected;
    };
    const Case cases[] = {
        {"from idle", false, {{3, "enter Death"}}},
        {"from attack", true, {{1, "enter Attack"}, {3, "exit Attack"}, {3, "enter Death"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_log.clear();
        // The frame count runs on from case to case, so the logged frames are made relative to
        // this value before they are compared.
        const int base = Time::FrameCount();  // frames below count from here
        Animator* a = Make(kFighter);
        // Set before the first frame, so Attack is entered in frame 1 of the case. Two frames of
        // 0.05 s then leave it far from its exit time when Dead is set.
        if (c.attackFirst) a->SetTrigger("Attack");
        engine.RunFrames(2, 0.05f);
        a->SetBool("Dead", true);
        engine.RunFrames(20, 0.05f);  // the bool stays true: Death must not restart itself
        // Idle's clip event is dropped so that the comparison is about the hook calls alone.
        std::erase_if(g_log, [](const auto& e) { return e.second == "Tick"; });
        for (auto& e : g_log) e.first -= base;
        EXPECT_EQ(g_log, c.expected);
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Death"));
        Destroy(a->GetGameObject());
        // Destruction is completed by a further frame. Whatever that frame logs is cleared at the
        // start of the next case.
        engine.Step(0.05f);
    }
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndRunsExitAndEnter) {
    const char* kTwo = R"({
      "clips": {"a": {"length": 2, "loop": true}, "b": {"length": 1}},
      "layers": [{"states": [
        {"name": "A", "clip": "a", "hooks": ["RecordingHook"]},
        {"name": "B", "clip": "b", "hooks": ["RecordingHook"]}]}]
    })";
    // One row per way of calling Play on an animator that stands at a quarter of A. The state and
    // time are checked straight after the call, the hook calls after the next frame.
    struct Case {
        const char* state;
        float time;  // kKeepTime: left out
        const char* expectState;
        float expectTime;
        std::vector<std::string> calls;  // hook calls the next frame runs
    };
    const Case cases[] = {
        {"B", Animator::kKeepTime, "B", 0, {"exit A", "enter B"}},
        {"A", Animator::kKeepTime, "A", 0.25f, {}},  // goes on
        {"A", 0, "A", 0, {"exit A", "enter A"}},     // restarts
        {"A", 0.75f, "A", 0.75f, {"exit A", "enter A"}},
        {"Nope", 0, "A", 0.25f, {}},  // logged, nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.time));
        Animator* a = Make(kTwo);
        engine.RunFrames(5, 0.1f);  // A at 0.5 s of 2 s
        // Drops the "enter A" from the start, leaving just the calls that Play causes.
        g_log.clear();
        a->Play(c.state, 0, c.time);
        // Read before any further frame: the switch is visible at once, although its exit and
        // enter hooks wait for the next step.
        AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
        EXPECT_EQ(info.name, c.expectState);
        EXPECT_NEAR(info.normalizedTime, c.expectTime, 1e-5f);
        engine.Step(0.1f);
        std::vector<std::string> calls;
        for (const auto& e : g_log) calls.push_back(e.second);
        EXPECT_EQ(calls, c.calls);
        Destroy(a->GetGameObject());
    }
    EXPECT_TRUE(Debug::Contains("no state 'Nope' in layer 0"));
}

TEST_F(AnimatorTest, NoneClearsOneLayerAndLeavesTheOthers) {
    Animator* a = Make(R"({
      "clips": {"idle": {"length": 1, "loop": true},
                "blink": {"length": 0.5, "loop": true, "events": [{"time": 0.05, "function": "Tick"}]}},
      "layers": [{"states": [{"name": "Idle", "clip": "idle"}]},
                 {"name": "Face", "states": [{"name": "Blink", "clip": "blink", "hooks": ["RecordingHook"]}]}]
    })");
    // Blink lasts 0.5 s with its event at 0.05 s, so the event is passed at 0.05 s and 0.55 s. The
    // third would come at 1.05 s, after these ten frames.
    engine.RunFrames(10, 0.1f);  // Blink loops twice: two ticks
    a->Play("None", 1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("None"));
    // The exit hook runs in the first of these frames. The cleared layer must add no more ticks,
    // while layer 0 goes on to 2 s.
    engine.RunFrames(10, 0.1f);
    std::vector<std::string> calls;
    for (const auto& e : g_log) calls.push_back(e.second);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter Blink@1", "Tick", "Tick", "exit Blink@1"}));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f, 1e-4f);

    a->Play("Blink", 1);
    engine.Step(0.1f);
    // Blink starts from its beginning again, so a single frame of 0.1 s passes the event at 0.05
    // s. Tick being last also shows that the enter hook ran before it.
    EXPECT_EQ(g_log.back().second, "Tick");
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("Face.Blink"));
}

TEST_F(AnimatorTest, WhichAnimatorsAdvance) {
    const char* kLong = R"({"clips": {"c": {"length": 2, "loop": true}},
                            "layers": [{"states": [{"name": "S", "clip": "c"}]}]})";
    // For an animator that runs, the expected value is 1 s times its speed, and in Normal mode
    // times the time scale too, divided by the clip's 2 s. Speed 2 thus gives 1.0 and half time
    // gives 0.25.
    struct Case {
        const char* name;
        AnimatorUpdateMode mode;
        float timeScale;
        float speed;
        bool enabled;
        bool active;
        float expect;  // normalised time after 1 s of real time
    };
    const Case cases[] = {
        {"scaled", AnimatorUpdateMode::Normal, 1, 1, true, true, 0.5f},
        {"scaled at time scale 0", AnimatorUpdateMode::Normal, 0, 1, true, true, 0},
        {"unscaled at time scale 0", AnimatorUpdateMode::UnscaledTime, 0, 1, true, true, 0.5f},
        {"scaled at half time", AnimatorUpdateMode::Normal, 0.5f, 1, true, true, 0.25f},
        {"speed 2", AnimatorUpdateMode::Normal, 1, 2, true, true, 1.0f},
        {"disabled", AnimatorUpdateMode::Normal, 1, 1, false, true, 0},
        {"inactive", AnimatorUpdateMode::UnscaledTime, 1, 1, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator* a = Make(kLong);
        a->SetUpdateMode(c.mode);
        a->SetSpeed(c.speed);
        a->SetEnabled(c.enabled);
        a->GetGameObject()->SetActive(c.active);
        Time::SetTimeScale(c.timeScale);
        engine.RunFrames(10, 0.1f);
        EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, c.expect, 1e-4f);
        // The time scale belongs to the engine, not to the animator, so it would carry over into
        // the next case.
        Time::SetTimeScale(1);
        Destroy(a->GetGameObject());
        // A frame of zero length completes the destruction without moving time on.
        engine.Step(0);
    }
}

TEST_F(AnimatorTest, CountdownOnRealTimeRunsWhileGameTimeStands) {
    // The two empty layers are there to put the countdown at index 3, which Play uses below. Its
    // default "None" keeps the layer idle until then. The last event lies at 2.95 s, just before
    // the clip ends at 3 s.
    const char* kScreen = R"({
      "clips": {"idle": {"length": 1, "loop": true},
                "count": {"length": 3, "events": [
                  {"time": 0, "function": "Begin321", "string": "3"},
                  {"time": 1.05, "function": "Begin321", "string": "2"},
                  {"time": 2.05, "function": "Begin321", "string": "1"},
                  {"time": 2.95, "function": "End321"}]}},
      "layers": [{"states": [{"name": "Idle", "clip": "idle"}]},
                 {}, {},
                 {"default": "None", "states": [{"name": "321", "clip": "count"}]}]
    })";
    struct Case {
        AnimatorUpdateMode mode;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {AnimatorUpdateMode::UnscaledTime, {"Begin321 3", "Begin321 2", "Begin321 1", "End321"}},
        {AnimatorUpdateMode::Normal, {}},
    };
    for (const Case& c : cases) {
        g_log.clear();
        Animator* a = Make(kScreen, "GamingUI");
        Time::SetTimeScale(0);
        a->SetUpdateMode(c.mode);
        a->Play("321", 3);
        // 4 s of real time, enough for the whole 3 s clip. In Normal mode the animator does not
        // advance at time scale 0, so not even the event at time 0 fires.
        engine.RunFrames(40, 0.1f);
        std::vector<std::string> calls;
        for (const auto& e : g_log) calls.push_back(e.second);
        EXPECT_EQ(calls, c.calls);
        // End321 sets the scale back to 1, so a case with calls must end at 1 and one without must
        // still be at 0.
        EXPECT_EQ(Time::TimeScale(), c.calls.empty() ? 0.0f : 1.0f);
        Time::SetTimeScale(1);
        Destroy(a->GetGameObject());
        engine.Step(0);
    }
}

TEST_F(AnimatorTest, EventMethodThatThrowsIsLoggedAndTheFrameGoesOn) {
    // Counts the frames that reach LateUpdate. If the exception from the clip event broke off a
    // frame, the count would fall short of 5.
    class Late : public Behaviour {
      public:
        int frames = 0;
        void LateUpdate() override { ++frames; }
    };
    Animator* a = Make(R"({
      "clips": {"c": {"length": 1, "loop": true, "events": [
        {"time": 0.15, "function": "Boom"}, {"time": 0.15, "function": "Hit"},
        {"time": 0.35, "function": "Count", "int": 7}]}},
      "layers": [{"states": [{"name": "S", "clip": "c"}]}]
    })");
    auto* late = a->GetGameObject()->AddComponent<Late>();
    engine.RunFrames(5, 0.1f);
    // Boom and Hit share the time 0.15 s, passed in frame 2. Hit in the log shows that the events
    // after a throwing one still run, and Count in frame 4 that the clip plays on.
    EXPECT_EQ(g_log, (Log{{2, "Hit"}, {4, "Count 7"}}));
    EXPECT_EQ(late->frames, 5);
    EXPECT_TRUE(Debug::Contains("Receiver.Boom: boom"));
}

TEST_F(AnimatorTest, HookMayPlayAStateWhileItsCallsRunAndOneThatThrowsIsLogged) {
    // The order of the hooks on Flash is the point of the test. The first throws, the second calls
    // Play during the enter calls, and the third must still log its enter before the exit that
    // Play causes.
    Animator* a = Make(R"({
      "parameters": [{"name": "Flash", "type": "Trigger"}],
      "layers": [{"states": [
        {"name": "Idle", "transitions": [{"to": "Flash", "conditions": [{"param": "Flash"}]}]},
        {"name": "Flash", "hooks": ["ThrowingHook", "BounceHook", "RecordingHook"]}]}]
    })");
    engine.Step(0.1f);
    a->SetTrigger("Flash");
    engine.Step(0.1f);
    // Enter of Flash ran BounceHook, whose Play queued the exit that runs in the same pass.
    EXPECT_EQ(g_log, (Log{{2, "enter Flash"}, {2, "exit Flash"}}));
    // The trigger was used up by the one transition, so the animator stays in Idle instead of
    // flashing again.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(Debug::Contains("ThrowingHook.OnStateEnter: no boss here"));
}

TEST_F(AnimatorTest, UnknownParametersWarnOnceAndFreedAnimatorsAreForgotten) {
    Animator* a = Make(kFighter);
    // Six calls, but two distinct mistakes: a name that does not exist and a Trigger set as a
    // Bool. Each is reported once, so a call repeated in every frame does not flood the log.
    for (int i = 0; i < 3; ++i) {
        a->SetBool("Idel", true);
        a->SetBool("Attack", true);
    }
    int warnings = 0;
    for (const auto& e : Debug::Entries()) warnings += e.level == LogLevel::Warning;
    EXPECT_EQ(warnings, 2);
    EXPECT_TRUE(Debug::Contains("parameter 'Idel' does not exist"));
    EXPECT_TRUE(Debug::Contains("parameter 'Attack' is a Trigger, not a Bool"));

    Destroy(a->GetGameObject());
    engine.Step(0.1f);
    Animator* b = Make(kFighter, "Next");
    engine.RunFrames(5, 0.1f);
    // The second animator has played 0.5 s by frame 6 and passes 0.45 s there. The destroyed one,
    // if still stepped, would have added a Tick in frame 5.
    EXPECT_EQ(g_log, (Log{{6, "Tick"}}));  // made after frame 1, it steps from frame 2
    EXPECT_TRUE(b->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

}  // namespace
