// Controller assets: loading by resource path, refusing broken ones with the field that
// broke, and the crowd player's clips.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/engine_all.h"

using namespace engine;

namespace {

// Filled by TestAttackHook, which the test has no pointer to. It is global and outlives each
// engine, so a test that reads it must clear it first.
std::vector<std::string> g_calls;

class BossStub : public Behaviour {
  public:
    // True between the attack state's enter and exit hooks.
    bool attacking = false;
    int hits = 0;
    void SphereHit() { ++hits; }
    // Listing SphereHit here lets it be called by name. The test makes no direct call to it, so
    // the hit it counts has to come from an event of the playing clip.
    ENGINE_METHODS(BossStub, Behaviour, ENGINE_METHOD(BossStub, SphereHit))
};

// As a boss's attack hook does: marks the boss busy while its attack state plays.
class TestAttackHook : public StateHook {
  public:
    void OnStateEnter(Animator* animator, const AnimatorStateInfo&, int) override {
        // The animator's object may carry no BossStub; the hook then leaves the flag alone.
        if (auto* boss = animator->GetComponent<BossStub>()) boss->attacking = true;
    }
    void OnStateExit(Animator* animator, const AnimatorStateInfo& info, int) override {
        if (auto* boss = animator->GetComponent<BossStub>()) boss->attacking = false;
        // Cuts the text rather than rounding it: 1.0 becomes "1.000000" and then "1.00", while
        // 1.099 would read "1.09".
        g_calls.push_back("exit at " + std::to_string(info.normalizedTime).substr(0, 4));
    }
};

// With SQUAD_ASSETS_DIR at /x/assets the result is /x/tests/engine/data. The macro must not end in
// a slash, as parent_path would then strip just the slash and stay inside assets.
EngineConfig TestData() {
    EngineConfig c;
    c.logEcho = false;
    // Beside this file; found from the shipped assets, since the compiler may name this file
    // by a relative path.
    c.assetsPath =
        (std::filesystem::path(SQUAD_ASSETS_DIR).parent_path() / "tests" / "engine" / "data")
            .string();
    return c;
}

TEST(AnimAssets, ControllerByResourcePathDrivesTheBoss) {
    Engine engine(TestData());
    g_calls.clear();
    // Registered before the controller is set, so the name is known by the time the asset is
    // loaded.
    StateHookRegistry::Register<TestAttackHook>("TestAttackHook");
    GameObject* go = GameObject::Create("Boss_122");
    auto* boss = go->AddComponent<BossStub>();
    auto* anim = go->AddComponent<Animator>();
    anim->SetController("Anim/TestBoss");
    ASSERT_TRUE(anim->Controller());

    anim->SetBool("Move", true);
    engine.Step(0.1f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Move"));
    // Move is still true here, so the trigger has to take the boss out of the Move state within
    // one step.
    anim->SetTrigger("Attack");
    engine.Step(0.1f);
    EXPECT_TRUE(boss->attacking);
    // Cleared while the attack is still playing, because the test expects the boss to come to rest
    // in Idle afterwards.
    anim->SetBool("Move", false);
    engine.RunFrames(12, 0.1f);  // the 1.2 s clip runs to its exit time 1
    EXPECT_FALSE(boss->attacking);
    // One pass through the clip gives exactly one hit; an event fired again on a later frame would
    // show up here.
    EXPECT_EQ(boss->hits, 1);
    // Comparing the whole list also proves that the exit hook ran once, not just that it ran at
    // the right time.
    EXPECT_EQ(g_calls, std::vector<std::string>{"exit at 1.00"});
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Idle"));

    // A second animator shares the parsed asset; a missing one is logged and leaves none.
    auto* other = GameObject::Create("Boss_123")->AddComponent<Animator>();
    other->SetController("Anim/TestBoss");
    EXPECT_EQ(other->Controller(), anim->Controller());
    // This animator already holds a working controller. The failed load must drop it rather than
    // leave the old one in place.
    other->SetController("Anim/Nope");
    EXPECT_FALSE(other->Controller());
    EXPECT_TRUE(Debug::Contains("animator controller 'Anim/Nope' not found"));
    other->Play("Idle");  // logged, no fault
}

// Runs one small JSON text per row through the parser, with no asset file involved, and looks for
// the row's message inside the error thrown.
TEST(AnimAssets, BrokenControllersAreRefusedNamingTheField) {
    struct Case {
        const char* text;
        // A part of the expected message, so a row may leave out the front of the path, as the
        // "conditions[0].mode" one does. Indexes in paths count from zero.
        const char* error;
    };
    const Case cases[] = {
        {R"({"layer": []})", "layer: unknown key"},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "Atack", "exitTime": 1}]}]}]})",
         "layers[0].states[0].transitions[0].to: no state \"Atack\""},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"param": "Run"}]}]}]}]})",
         "layers[0].states[0].transitions[0].conditions[0].param: no parameter \"Run\""},
        {R"({"parameters": [{"name": "Run", "type": "Bool"}],
             "layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"param": "Run", "mode": "Greater", "value": 1}]}]}]}]})",
         "conditions[0].mode: does not fit the parameter's type"},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
         "transitions[0]: a transition needs conditions, an exit time or both"},
        {R"({"parameters": [{"name": "D", "type": "Trigger"}],
             "layers": [{"states": [{"name": "A"}], "anyState": [{"to": "A", "exitTime": 1, "conditions": [{"param": "D"}]}]}]})",
         "layers[0].anyState[0].exitTime: any-state transitions take conditions only"},
        {R"({"clips": {"c": {"length": 1, "events": [{"time": 1.5, "function": "Hit"}]}}})",
         "clips.c.events[0].time: outside the clip"},
        {R"({"clips": {"c": {"length": 1, "events": [{"time": 0.5, "function": "Hit", "int": 1, "string": "x"}]}}})",
         "clips.c.events[0]: an event takes at most one argument"},
        {R"({"clips": {"c": {"loop": true}}})", "clips.c.length: missing"},
        {R"({"layers": [{"states": [{"name": "None"}]}]})", "\"None\" is kept for a cleared layer"},
        {R"({"layers": [{"states": [{"name": "A", "clip": "a"}]}]})",
         "layers[0].states[0].clip: no clip \"a\""},
        {R"({"parameters": [{"name": "T", "type": "Trigger", "default": true}]})",
         "parameters[0].default: a trigger has no default"},
        {R"({"layers": [)", ""},  // bad syntax
    };
    Engine engine(TestData());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Only JsonError is caught. Another exception type would leave the loop and fail the whole
        // test, skipping the rows after it.
        try {
            AnimatorController::Parse(c.text, "test");
            // Reached when Parse accepts the text. The failure is not fatal, so the remaining rows
            // still run.
            ADD_FAILURE() << "accepted";
        } catch (const json::JsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST(AnimAssets, CrowdPlayerPlaysClipsByName) {
    Engine engine(TestData());
    GameObject* go = GameObject::Create("Zombie");
    auto* player = go->AddComponent<CrowdAnimationPlayer>();
    player->SetClips("Anim/TestZombie");
    EXPECT_FLOAT_EQ(player->ClipLength("attack"), 1.2f);
    // An unknown clip answers length 0 instead of failing, so callers must not divide by it
    // unchecked.
    EXPECT_FLOAT_EQ(player->ClipLength("Run9"), 0);
    EXPECT_EQ(player->CurrentClipName(), "");

    // One action on the same player. Rows build on each other: each starts from the clip and
    // position the row above left, so they can't be reordered or removed singly.
    struct Step {
        const char* play;  // nothing when empty
        float timeScale;
        int frames;  // of 0.1 s
        const char* clip;
        float normalizedTime;
    };
    // Run2 lasts 0.6 s and attack 1.2 s. In the second row 0.3 + 0.4 = 0.7 s, and 0.7 / 0.6 wraps
    // to 0.1667, which shows that playing a running loop again does not restart it. In the fifth,
    // 0.6 + 2.0 s is far past 1.2 s, so attack stays at 1.
    const Step steps[] = {
        {"Run2", 1, 3, "Run2", 0.5f},       // 0.3 s of 0.6 s
        {"Run2", 1, 4, "Run2", 0.1667f},    // a looping clip goes on and wraps
        {"attack", 1, 6, "attack", 0.5f},   // starts from its beginning
        {"", 0, 5, "attack", 0.5f},         // game time stands
        {"", 1, 20, "attack", 1.0f},        // holds its end
        {"attack", 1, 3, "attack", 0.25f},  // played again: restarts
        {"Run9", 1, 0, "attack", 0.25f},    // unknown: logged, nothing changes
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.play) + " then " + std::to_string(s.frames) + " frames");
        if (*s.play) player->Play(s.play);
        // The scale stays set until changed, so each row gives its own; otherwise the row after
        // the stopped one would stand still too.
        Time::SetTimeScale(s.timeScale);
        engine.RunFrames(s.frames, 0.1f);
        EXPECT_EQ(player->CurrentClipName(), s.clip);
        // The tolerance covers 0.1667 standing for 1/6 as well as rounding from adding up 0.1 s
        // steps.
        EXPECT_NEAR(player->NormalizedTime(), s.normalizedTime, 1e-4f);
    }

    // Many players asking for the same missing clip log it once.
    auto* second = GameObject::Create("Zombie2")->AddComponent<CrowdAnimationPlayer>();
    second->SetClips("Anim/TestZombie");
    // The first player already asked for Run9 in the last step, so this is the second request for
    // it under the same clip set.
    second->Play("Run9");
    int warnings = 0;
    // Counts matching entries, since Debug::Contains could not tell one warning from two.
    for (const auto& e : Debug::Entries())
        warnings += e.text.find("clip 'Run9' not found in 'Anim/TestZombie'") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
