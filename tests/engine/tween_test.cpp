/*
 * Checks tweens and sequences by moving real engine time forward and reading the objects and
 * callbacks they touch. A test takes a target, builds tweens on it through Tweens, then calls Step
 * or RunFrames on the fixture's engine, so nothing advances between those calls. Moves checked
 * partway use linear easing, so the expected value is the start plus the elapsed share of the
 * distance. The handles returned at creation are then asked whether their tween still lives, after
 * it completes, is killed or loses its target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_all.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

// The length of a step called without an argument, so durations written in kFrame end on whole
// frames.
constexpr float kFrame = 1.0f / 60.0f;

class TweenTest : public ::testing::Test {
  protected:
    // The engine is made anew for each test, so tweens, logged errors and active counts start from
    // nothing.
    TweenTest() : engine_(Config()) {}
    static EngineConfig Config() {
        EngineConfig c;
        c.logEcho = false;
        return c;
    }
    Transform* MakeObject(const char* name = "Icon") {
        return GameObject::Create(name)->GetTransform();
    }
    Engine engine_;
};

// A widget alpha as the UI would offer it.
class FakeGraphic : public Component, public IFadeTarget {
  public:
    // Starts opaque, so a fade to 0 has a distance to cover.
    float alpha = 1;
    float GetFadeAlpha() const override { return alpha; }
    void SetFadeAlpha(float a) override { alpha = a; }
    // Gives the fade an object to belong to. The tests below expect the fade to end when the game
    // object carrying this component is killed by object or destroyed.
    Object* FadeObject() override { return this; }
};

}  // namespace

TEST_F(TweenTest, GameTimeTweenStandsStillAtTimeScaleZeroUnscaledOneRuns) {
    struct Case {
        bool unscaled;
        float expectedX;
    };
    // Thirty frames are 0.5 s, exactly the tween's length. The unscaled tween therefore completes
    // at 10, while the other gets no time at all and stays active at 0.
    for (Case c : {Case{true, 10.0f}, Case{false, 0.0f}}) {
        Transform* t = MakeObject();
        Time::SetTimeScale(0);
        Tween tw =
            Tweens::LocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear).SetUnscaledTime(c.unscaled);
        engine_.RunFrames(30);
        EXPECT_NEAR(t->LocalPosition().x, c.expectedX, 1e-4) << "unscaled " << c.unscaled;
        EXPECT_EQ(tw.IsActive(), !c.unscaled);
        // The tween of the second case is still alive and the time scale still 0. Both are put
        // back so that neither reaches beyond its case.
        tw.Kill();
        Time::SetTimeScale(1);
    }
}

TEST_F(TweenTest, GameTimeFollowsTheTimeScale) {
    Transform* t = MakeObject();
    Time::SetTimeScale(0.25f);
    Tweens::LocalMoveX(t, 1, 1.0f).SetEase(Ease::Linear);
    engine_.RunFrames(60);  // one real second is a quarter of game time
    EXPECT_NEAR(t->LocalPosition().x, 0.25f, 1e-4);
}

TEST_F(TweenTest, FirstFrameKeepsItsDeltaAndCompletionFiresOnce) {
    Transform* t = MakeObject();
    int completed = 0;
    int updates = 0;
    Tween tw = Tweens::Scale(t, 2.0f, 0.1f)
                   .SetEase(Ease::Linear)
                   .OnUpdate([&] { ++updates; })
                   .OnComplete([&] { ++completed; });
    engine_.RunFrames(3);
    // Three frames are 0.05 s, half the duration, so the scale is halfway from 1 to 2. Dropping
    // the first frame's delta would give about 1.33.
    EXPECT_NEAR(t->LocalScale().x, 1.5f, 1e-4);
    engine_.RunFrames(3);  // 6 frames of 1/60 s make the 0.1 s
    EXPECT_NEAR(t->LocalScale().y, 2.0f, 1e-5);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tw.IsActive());
    engine_.RunFrames(5);
    EXPECT_EQ(completed, 1);
    // One update for each of the six frames, the completing one included, and none in the five
    // frames after it.
    EXPECT_EQ(updates, 6);
}

TEST_F(TweenTest, DelayedTweenReadsItsStartWhenTheDelayEndsAndKeepsTheRemainder) {
    Transform* t = MakeObject();
    Tweens::LocalMoveX(t, 10, 0.1f).SetEase(Ease::Linear).SetDelay(0.05f);
    t->SetLocalPosition({4, 0, 0});  // moved before the tween starts: that is its start
    // The delay uses 0.05 s of the step and the remaining 0.02 s is a fifth of the move, which
    // gives 4 + 1.2 = 5.2. A start read at creation would give 2.
    engine_.Step(0.07f);
    EXPECT_NEAR(t->LocalPosition().x, 4 + 6 * 0.2f, 1e-4);
}

// Every element of the sequence records when it ended; a big step or a small step must give
// the same order, the same end values, and leftover time carried into the next element.
TEST_F(TweenTest, SequenceTimelineIsTheSameWhateverTheFrameStep) {
    // The 0.25 s take four steps of 0.07, a single step of 0.3 or fifteen frames. The single step
    // must run through all elements in order within one update.
    for (float dt : {0.07f, 0.3f, kFrame}) {
        Transform* t = MakeObject();
        std::vector<std::string> events;
        Sequence seq = Tweens::MakeSequence();
        seq.Append(Tweens::LocalMoveX(t, 10, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
            events.push_back("move x");
        }));
        // Join starts together with the element appended last. It ends at 0.05 s, before the move
        // it accompanies, so its event comes first and the sequence grows no longer.
        seq.Join(Tweens::ScaleX(t, 2, 0.05f).SetEase(Ease::Linear).OnComplete([&] {
            events.push_back("scale x");
        }));
        seq.AppendInterval(0.05f);
        seq.AppendCallback([&] { events.push_back("callback"); });
        seq.Append(Tweens::LocalMoveY(t, 5, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
            events.push_back("move y");
        }));
        seq.OnComplete([&] { events.push_back("sequence"); });
        // The move, the pause and the second move add up to 0.1 + 0.05 + 0.1; the callback takes
        // no time.
        EXPECT_NEAR(seq.Duration(), 0.25f, 1e-6);
        int frames = 0;
        // The limit turns a sequence that never ends into a failed expectation instead of a hang.
        while (seq.IsActive() && frames < 100) {
            engine_.Step(dt);
            ++frames;
        }
        EXPECT_EQ(events,
                  (std::vector<std::string>{"scale x", "move x", "callback", "move y", "sequence"}))
            << "dt " << dt;
        EXPECT_EQ(t->LocalPosition(), Vector3(10, 5, 0)) << "dt " << dt;
        EXPECT_NEAR(t->LocalScale().x, 2, 1e-5);
        // The small amount taken off keeps rounding in 0.25 / dt from lifting an exact 15 to 16.
        EXPECT_EQ(frames, static_cast<int>(std::ceil(0.25f / dt - 1e-4f))) << "dt " << dt;
    }
}

TEST_F(TweenTest, SequenceCarriesLeftoverTimeIntoTheNextElement) {
    Transform* t = MakeObject();
    bool called = false;
    Sequence seq = Tweens::MakeSequence();
    seq.Append(Tweens::LocalMoveX(t, 10, 0.1f).SetEase(Ease::Linear));
    seq.AppendInterval(0.05f);
    seq.AppendCallback([&] { called = true; });
    seq.Append(Tweens::LocalMoveY(t, 5, 0.1f).SetEase(Ease::Linear));
    engine_.Step(0.07f);
    // 0.07 of 0.1 s is seven tenths of the way to 10.
    EXPECT_NEAR(t->LocalPosition().x, 7, 1e-4);
    engine_.Step(0.07f);  // 0.14: move done, inside the pause
    EXPECT_NEAR(t->LocalPosition().x, 10, 1e-5);
    EXPECT_FALSE(called);
    EXPECT_NEAR(t->LocalPosition().y, 0, 1e-6);
    engine_.Step(0.07f);  // 0.21: the pause ended at 0.15, 0.06 s of the second move
    EXPECT_TRUE(called);
    // 0.06 of the second move's 0.1 s, so 0.6 * 5 = 3.
    EXPECT_NEAR(t->LocalPosition().y, 3, 1e-4);
}

TEST_F(TweenTest, AppendedTweenStartsWhereThePreviousOneEnded) {
    Transform* t = MakeObject();
    t->SetLocalScale({0.7f, 0.7f, 0.7f});
    Sequence seq = Tweens::MakeSequence();
    seq.Append(Tweens::Scale(t, 1.1f, 0.1f).SetEase(Ease::Linear));
    seq.Append(Tweens::Scale(t, 1.0f, 0.1f).SetEase(Ease::Linear));
    // The first scale ends at 0.1 s and the second has run for half its time, from 1.1 to 1.05.
    // Had it read its start when it was built, it would run from 0.7 and stand at 0.85.
    engine_.Step(0.15f);
    EXPECT_NEAR(t->LocalScale().x, 1.05f, 1e-4);
    // Passes the end by 0.05 s; the value must stop at the target.
    engine_.Step(0.1f);
    EXPECT_NEAR(t->LocalScale().x, 1.0f, 1e-5);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, KillByHandleStopsWithoutCallbacksUnlessCompleting) {
    struct Case {
        bool complete;
        float expectedX;
        int completions;
    };
    // A quarter of the second brings x to 2.5. A plain kill leaves it there without a callback,
    // while a completing kill jumps to 10 and calls OnComplete once.
    for (Case c : {Case{false, 2.5f, 0}, Case{true, 10.0f, 1}}) {
        Transform* t = MakeObject();
        int completions = 0;
        Tween tw = Tweens::LocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
            ++completions;
        });
        engine_.Step(0.25f);
        tw.Kill(c.complete);
        EXPECT_FALSE(tw.IsActive());
        // Further frames show that the kill was final: x does not move and the callback does not
        // come a second time.
        engine_.RunFrames(10);
        EXPECT_NEAR(t->LocalPosition().x, c.expectedX, 1e-4) << "complete " << c.complete;
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(TweenTest, CompletingASequenceRunsItsRemainingCallbacksInOrder) {
    Transform* t = MakeObject();
    std::vector<int> order;
    Sequence seq = Tweens::MakeSequence();
    seq.Append(Tweens::LocalMoveX(t, 1, 0.5f));
    seq.AppendCallback([&] { order.push_back(1); });
    seq.Append(Tweens::LocalMoveX(t, 3, 0.5f));
    seq.AppendCallback([&] { order.push_back(2); });
    seq.OnComplete([&] { order.push_back(3); });
    // Still within the first move, so both inner callbacks are ahead when the sequence is killed.
    engine_.Step(0.1f);
    // Completing runs the rest as if its time had passed: the moves reach their ends, the
    // callbacks come in their order and the sequence's own comes last.
    seq.Kill(true);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_NEAR(t->LocalPosition().x, 3, 1e-5);
}

TEST_F(TweenTest, KillByObjectFindsItsTransformsWidgetsAndSequencesHoldingThem) {
    GameObject* icon = GameObject::Create("Icon");
    GameObject* other = GameObject::Create("Other");
    auto* graphic = icon->AddComponent<FakeGraphic>();
    Tween move = Tweens::LocalMoveX(icon->GetTransform(), 5, 1);
    Tween fade = Tweens::Fade(graphic, 0, 1);
    Sequence seq = Tweens::MakeSequence();
    seq.Append(Tweens::LocalMoveY(other->GetTransform(), 5, 1));
    seq.Append(Tweens::Scale(icon->GetTransform(), 2.0f, 1));
    Tween untouched = Tweens::LocalMoveX(other->GetTransform(), 5, 1);

    // Counts the move, the fade and the sequence. The sequence is one entry and ends as a whole,
    // although only its second element concerns the icon and its first, on another object, is the
    // one due.
    EXPECT_EQ(Tweens::Kill(icon), 3);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(untouched.IsActive());
    // Only the separate move of the other object is left; the elements of the killed sequence do
    // not linger.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenSilently) {
    GameObject* icon = GameObject::Create("Icon");
    auto* graphic = icon->AddComponent<FakeGraphic>();
    int callbacks = 0;
    Tween move = Tweens::LocalMoveX(icon->GetTransform(), 5, 0.5f).OnComplete([&] { ++callbacks; });
    Tween fade = Tweens::Fade(graphic, 0, 0.5f).OnComplete([&] { ++callbacks; });
    bool valueCalled = false;
    // A value tween writes to no object itself, so SetTarget is what ties its life to the icon.
    Tween bound = Tweens::Value(0, 1, 0.5f, [&](float) { valueCalled = true; }).SetTarget(icon);
    engine_.Step();
    // Cleared after the first step, in which the setter may well have run. From here on a call
    // means the tween outlived its target.
    valueCalled = false;
    Destroy(icon);
    // The handles are inactive directly after Destroy, before another step.
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(bound.IsActive());
    engine_.RunFrames(60);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(valueCalled);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceSkipsAnElementWhoseTargetIsGoneAndGoesOn) {
    GameObject* a = GameObject::Create("A");
    Transform* b = MakeObject("B");
    bool done = false;
    Sequence seq = Tweens::MakeSequence();
    seq.Append(Tweens::LocalMoveX(a->GetTransform(), 5, 0.2f));
    seq.Append(Tweens::LocalMoveX(b, 5, 0.2f));
    seq.OnComplete([&] { done = true; });
    engine_.Step(0.1f);
    // The first element is halfway when its target goes. The sequence as a whole must survive
    // this, unlike when it is killed by object.
    Destroy(a);
    // Half a second, more than the 0.3 s that remain even if the lost element still takes up its
    // full time.
    engine_.RunFrames(30);
    EXPECT_TRUE(done);
    EXPECT_NEAR(b->LocalPosition().x, 5, 1e-5);
}

TEST_F(TweenTest, OldHandleNeverAnswersForANewTweenInItsSlot) {
    Transform* t = MakeObject();
    Tween old = Tweens::LocalMoveX(t, 5, 1);
    old.Kill();
    engine_.Step();  // frees the slot
    Tween fresh = Tweens::LocalMoveY(t, 5, 1);
    // The new tween must sit in the same slot, or the checks below would not concern a reused one.
    EXPECT_EQ(fresh.Index(), old.Index());
    // The slot is busy again, so the index alone cannot decide this; the handle must also tell
    // which use of the slot it was made for.
    EXPECT_FALSE(old.IsActive());
    // Killing through the outdated handle does nothing to the tween that now has the slot.
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
}

TEST_F(TweenTest, AppendRefusesTweensThatAlreadyRanOrBelongElsewhere) {
    Transform* t = MakeObject();
    Tween ran = Tweens::LocalMoveX(t, 5, 1);
    // This step sets the first tween running, which is what makes it unfit to be appended.
    engine_.Step();
    Sequence first = Tweens::MakeSequence();
    Tween shared = Tweens::LocalMoveY(t, 5, 1);
    first.Append(shared);
    Sequence second = Tweens::MakeSequence();
    // Refused in turn because it has started, because it is in another sequence and because a
    // sequence cannot hold itself. Each refusal logs one error and adds no time.
    second.Append(ran);
    second.Append(shared);
    second.Append(second);
    EXPECT_EQ(second.Duration(), 0.0f);
    EXPECT_EQ(Debug::Errors().size(), 3u);
    // A kill on an element's own handle is ignored, since only the sequence decides when it ends.
    shared.Kill();  // controlled by its sequence
    EXPECT_TRUE(shared.IsActive());
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    Transform* t = MakeObject();
    // Throws on each update, so the tween has to survive it repeatedly to reach its end after six
    // frames.
    Tween tw = Tweens::LocalMoveX(t, 1, 0.1f).OnUpdate([] { throw std::runtime_error("boom"); });
    engine_.RunFrames(10);
    EXPECT_NEAR(t->LocalPosition().x, 1, 1e-5);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_TRUE(Debug::Contains("boom"));
}

TEST_F(TweenTest, TweenMadeInACallbackStartsNextFrame) {
    Transform* t = MakeObject();
    Tween second;
    Tweens::LocalMoveX(t, 1, kFrame).SetEase(Ease::Linear).OnComplete([&] {
        second = Tweens::LocalMoveY(t, 1, 2 * kFrame).SetEase(Ease::Linear);
    });
    // The first tween completes in this step and its callback builds the second. That one gets
    // none of the current step, so y is still 0.
    engine_.Step();
    EXPECT_NEAR(t->LocalPosition().y, 0, 1e-6);
    engine_.Step();
    // One of its two frames has passed, which is half of the way to 1.
    EXPECT_NEAR(t->LocalPosition().y, 0.5f, 1e-4);
}

TEST_F(TweenTest, ShakeAndPunchComeBackToTheStartAndSnapToWholeUnits) {
    Transform* t = MakeObject();
    t->SetLocalPosition({10, 20, 0});
    std::vector<Vector3> seen;
    Tweens::ShakePosition(t, 0.4f, 5, 5, 50, true, true).OnUpdate([&] {
        seen.push_back(t->LocalPosition());
    });
    Transform* tab = MakeObject("Tab");
    float lowest = 1;
    Tweens::PunchScale(tab, {-0.2f, -0.2f, 0}, 0.4f, 12, 0.5f).OnUpdate([&] {
        lowest = std::min(lowest, tab->LocalScale().x);
    });
    // Half a second outlasts both tweens of 0.4 s, so what is read afterwards are their resting
    // values.
    engine_.RunFrames(30);
    // Without any recorded positions the loop below would pass without checking a thing.
    ASSERT_FALSE(seen.empty());
    bool moved = false;
    for (Vector3 p : seen) {
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
        // Rounding could also hide the shake entirely, so at least one position must differ from
        // the start.
        moved = moved || !(p == Vector3(10, 20, 0));
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(t->LocalPosition(), Vector3(10, 20, 0));
    // The punch is added to the scale: its deepest point is 1 - 0.2 = 0.8.
    EXPECT_NEAR(lowest, 0.8f, 1e-4);
    EXPECT_EQ(tab->LocalScale(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, RotationGoesTheShortWayOrExactlyByARelativeAngle) {
    struct Case {
        float startZ, toZ;
        bool relative;
        float midZ, endZ;
    };
    // From 350 to 10 the short way is 20 degrees through 0, so halfway is 0 and not 180. The
    // relative turn adds -14.4 to 10 and ends at -4.4, the same as 355.6, with 10 - 7.2 = 2.8
    // halfway.
    for (Case c : {Case{350, 10, false, 0, 10}, Case{10, -14.4f, true, 2.8f, 355.6f}}) {
        Transform* t = MakeObject();
        t->SetLocalEulerAngles({0, 0, c.startZ});
        Tweens::LocalRotate(t, {0, 0, c.toZ}, 0.2f).SetEase(Ease::Linear).SetRelative(c.relative);
        engine_.Step(0.1f);
        // Compared as a difference of angles, because 0 and 360 are the same rotation but far
        // apart as numbers.
        EXPECT_NEAR(Mathf::DeltaAngle(t->LocalEulerAngles().z, c.midZ), 0, 1e-3);
        engine_.Step(0.1f);
        EXPECT_NEAR(Mathf::DeltaAngle(t->LocalEulerAngles().z, c.endZ), 0, 1e-3);
    }
}

TEST_F(TweenTest, FloatTweensReadTheirStartOrRunFromAGivenValue) {
    float value = 3;
    // The start comes from the getter: from 3 to 1, halfway is 2. Value below has no getter and is
    // told its start instead.
    Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 1, 0.2f)
        .SetEase(Ease::Linear);
    std::vector<float> bezier;
    Tweens::Value(1, 0, 0.2f, [&](float x) { bezier.push_back(x); }).SetEase(Ease::Linear);
    engine_.Step(0.1f);
    EXPECT_NEAR(value, 2, 1e-5);
    engine_.Step(0.1f);
    EXPECT_NEAR(value, 1, 1e-5);
    // One call for each step, so the setter is not called when the tween is created.
    ASSERT_EQ(bezier.size(), 2u);
    EXPECT_NEAR(bezier[0], 0.5f, 1e-5);
    EXPECT_NEAR(bezier[1], 0.0f, 1e-5);
}

TEST_F(TweenTest, EaseCurvesKeepTheirEnds) {
    for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad,
                   Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
                   Ease::InBack, Ease::OutBack, Ease::InOutBack}) {
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-6);
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-6);
        // Just before the end the curve must already be close to 1, or completing would show as a
        // jump.
        EXPECT_NEAR(EaseValue(e, 0.999f), 1, 0.02f);
    }
    // OutQuad is 1 - (1 - t)^2, which at 0.5 gives 1 - 0.25.
    EXPECT_NEAR(EaseValue(Ease::OutQuad, 0.5f), 0.75f, 1e-6);
}
