// Lifecycle, handles, destruction and the frame order of the engine core.
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Points at the event list of the running CoreTest and is null outside one. Behaviours are created
// by type and get no constructor arguments, so this shared pointer is how they all append to one
// list, in the order in which the engine calls them.
std::vector<std::string>* g_events = nullptr;
void Note(const std::string& s) {
    if (g_events) g_events->push_back(s);
}

// Writes "tag.Callback" for each engine callback, so a test can compare a whole frame as a list of
// strings. Awake and OnEnable normally run inside AddComponent, so they are noted under the
// default tag. A tag set on the returned pointer shows only in later events, unless a
// BuildTogether holds the waking back.
class Recorder : public Behaviour {
  public:
    std::string tag = "r";
    int updates = 0;
    bool throwInUpdate = false;
    void Awake() override { Note(tag + ".Awake"); }
    void OnEnable() override { Note(tag + ".OnEnable"); }
    void Start() override { Note(tag + ".Start"); }
    // Counts and notes before it throws, so a frame whose update failed still adds one to updates.
    void Update() override {
        ++updates;
        Note(tag + ".Update");
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void FixedUpdate() override { Note(tag + ".FixedUpdate"); }
    void LateUpdate() override { Note(tag + ".LateUpdate"); }
    void OnDisable() override { Note(tag + ".OnDisable"); }
    void OnDestroy() override { Note(tag + ".OnDestroy"); }
    void Ping() { Note(tag + ".Ping"); }
    void Fail() { throw std::runtime_error("invoke failed"); }
    // Notes only after the wait has ended. A missing "Resumed" therefore shows that the routine
    // was dropped while it waited.
    Routine Wait(float seconds) {
        co_await WaitForSeconds{seconds};
        Note(tag + ".Resumed");
    }
    // Lists the methods that tests reach by string, as in Invoke("Ping", 0.0f).
    ENGINE_METHODS(Recorder, Behaviour, ENGINE_METHOD(Recorder, Ping),
                   ENGINE_METHOD(Recorder, Fail))
};

class Singleton : public Behaviour {
  public:
    // Static, so it is shared by the whole process and outlives any one test's engine. OnDestroy
    // resets it so that no handle from one test is left for the next.
    static Ref<Singleton> _instance;
    void Awake() override { _instance = this; }
    void OnDestroy() override { _instance = nullptr; }
};
Ref<Singleton> Singleton::_instance;

class CoreTest : public EngineTest {
  protected:
    // Runs after the EngineTest base and the events member are constructed, so the list exists
    // before any test body can create a behaviour that notes something.
    CoreTest() { g_events = &events; }
    // Runs before events is destroyed and before the base class is torn down. A callback that
    // fires during that teardown finds a null pointer and notes nothing, instead of writing to a
    // dead vector.
    ~CoreTest() override { g_events = nullptr; }
    std::vector<std::string> events;
    // Returns what was noted since the last call and empties the list. Calling it without using
    // the result discards events that a test does not want to compare.
    std::vector<std::string> Take() {
        auto e = events;
        events.clear();
        return e;
    }
};

TEST_F(CoreTest, AwakeAndOnEnableRunInsideAddComponentStartBeforeFirstUpdate) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Step();
    auto ev = Take();
    // An assertion that ends the test, because the lines below index the list. A default step is
    // 1/60 s, shorter than the 0.02 s fixed step, so no FixedUpdate comes between Start and
    // Update. The frame gives Start, Update and LateUpdate.
    ASSERT_GE(ev.size(), 3u);
    EXPECT_EQ(ev[0], "r.Start");
    EXPECT_EQ(ev[1], "r.Update");
    Step(3);
    int starts = 0;
    for (auto& e : Take()) starts += e == "r.Start";
    EXPECT_EQ(starts, 0);
    // One update from the first Step and three from Step(3).
    EXPECT_EQ(r->updates, 4);
}

TEST_F(CoreTest, FrameOrderWithinOneStep) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Step(1, 0.02f);  // start, one fixed step, nothing left over
    Take();
    // Both this call and the routine below are due at once, yet neither acts here. The next Step
    // runs the named call after Update, then resumes the routine, and LateUpdate comes last.
    r->Invoke("Ping", 0.0f);
    r->StartCoroutine(r->Wait(0.0f));
    // A fixed step is due every 0.02 s; a 0.05 s frame runs two of them.
    Step(1, 0.05f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.FixedUpdate", "r.FixedUpdate", "r.Update",
                                                "r.Ping", "r.Resumed", "r.LateUpdate"}));
}

// Joins the frame late and at its end.
class FrameEndRecorder : public System {
  public:
    void OnLateFrame() override { Note("system.LateFrame"); }
    void OnFrameEnd() override { Note("system.FrameEnd"); }
};

// Destroys its own object in its first Update.
class Doomed : public Behaviour {
  public:
    void Update() override {
        Note("d.Update");
        // Only marks the object, which must stay alive because this method is still running on it.
        // OnDestroy follows later in the same frame, after the systems' OnLateFrame.
        Destroy(GetGameObject());
    }
    void OnDestroy() override { Note("d.OnDestroy"); }
};

TEST_F(CoreTest, TheFrameEndsAfterTheDestructionOfWhatItDestroyed) {
    // The returned system is not needed. Asking for it is what makes it take part in the frames,
    // and the Step and Take below drop its notes from a frame without the doomed object.
    E().GetSystem<FrameEndRecorder>();
    Step();
    Take();
    GameObject::Create("d")->AddComponent<Doomed>();
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"d.Update", "system.LateFrame", "d.OnDestroy",
                                                "system.FrameEnd"}));
}

TEST_F(CoreTest, ObjectsOfABuildAllWakeBeforeAnyStarts) {
    BuildTogether([&] {
        auto* a = GameObject::Create("a")->AddComponent<Recorder>();
        // Early enough to name this object's Awake event, since the build holds all waking back
        // until the lambda has returned.
        a->tag = "a";
        EXPECT_TRUE(events.empty());  // nothing wakes while the build runs
        auto* b = GameObject::Create("b")->AddComponent<Recorder>();
        b->tag = "b";
    });
    // Waking goes object by object: a gets both Awake and OnEnable before b gets its Awake.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    Step();
    auto ev = Take();
    // Compares the first two events only, as the updates of the same frame follow them.
    EXPECT_EQ(std::vector<std::string>(ev.begin(), ev.begin() + 2),
              (std::vector<std::string>{"a.Start", "b.Start"}));
}

class Spawner : public Behaviour {
  public:
    Recorder* made = nullptr;
    void Update() override {
        // The check on made keeps this to one child, however many frames run. The child is created
        // in the middle of the update pass, which is the case the test below needs.
        if (!made) made = GameObject::Create("child")->AddComponent<Recorder>();
    }
};

TEST_F(CoreTest, ObjectMadeDuringAFrameActsFromTheNextOne) {
    auto* s = GameObject::Create("s")->AddComponent<Spawner>();
    Step();  // the spawner starts and updates, making the child
    ASSERT_NE(s->made, nullptr);
    // The child has already woken inside AddComponent, but the update pass that was running when
    // it was made does not reach it.
    EXPECT_EQ(s->made->updates, 0);
    Step();
    EXPECT_EQ(s->made->updates, 1);
}

TEST_F(CoreTest, DestroyedObjectHandleTestsNoneAndItsCallsAndRoutinesNeverRun) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Ref<GameObject> ref(go);
    Ref<Recorder> rref(r);
    Step();
    // Three kinds of pending work, each first due 0.1 s from now. The object is freed by the next
    // Step, about 0.017 s on, so all of them are still waiting when it goes.
    r->Invoke("Ping", 0.1f);
    r->InvokeRepeating("Ping", 0.1f, 0.1f);
    r->StartCoroutine(r->Wait(0.1f));
    Destroy(go);
    EXPECT_TRUE(ref);  // gone at the end of the frame
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(rref);
    EXPECT_EQ(ref.Get(), nullptr);
    // Going through a dead handle throws. The raw pointer r would be dangling at this point and
    // must not be used.
    EXPECT_THROW(rref->Ping(), NullReferenceError);
    // Drops the callbacks of the destruction itself, so that whatever is noted afterwards could
    // only come from the dropped work.
    Take();
    // 60 frames are one second, ten times the delay of the pending calls.
    Step(60);
    EXPECT_TRUE(Take().empty());
}

TEST_F(CoreTest, DestroyRunsOnDisableAndOnDestroyForTheWholeTreeOnce) {
    auto* parent = GameObject::Create("p");
    parent->AddComponent<Recorder>()->tag = "p";
    auto* child = GameObject::Create("c", parent->GetTransform());
    child->AddComponent<Recorder>()->tag = "c";
    Ref<GameObject> childRef(child);
    Step();
    Take();
    Destroy(parent);
    // The second request falls on an object already marked, and must not lead to a second round of
    // callbacks.
    Destroy(parent);
    Step();
    auto ev = Take();
    int destroys = 0, disables = 0;
    for (auto& e : ev) {
        // The comparison adds 1 or 0. Two in total means one for p and one for c, although c was
        // never destroyed by name.
        destroys += e.ends_with("OnDestroy");
        disables += e.ends_with("OnDisable");
    }
    EXPECT_EQ(destroys, 2);
    EXPECT_EQ(disables, 2);
    EXPECT_FALSE(childRef);
}

TEST_F(CoreTest, DestroyingAComponentKeepsItsObject) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Ref<Recorder> rref(r);
    Destroy(r);
    // Marking hides the component from GetComponent at once, while its memory is freed only by the
    // Step below.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    Step();
    EXPECT_FALSE(rref);
    EXPECT_EQ(go->Components().size(), 1u);  // the transform
    // The request is refused with a logged message, as an object cannot exist without its
    // transform.
    Destroy(go->GetTransform());
    EXPECT_TRUE(Debug::Contains("transform cannot be destroyed"));
}

// GetComponent answers the first live component of a kind after every change that moves the
// answer, though it remembers what it answered.
TEST_F(CoreTest, GetComponentFollowsEveryChangeOfTheComponents) {
    auto* go = GameObject::Create("a");
    auto* child = GameObject::Create("child", go->GetTransform());
    // Asked while there is none, so that a remembered "none" has to give way when the first
    // Recorder is added.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(go->GetComponents<Recorder>().empty());
    auto* first = go->AddComponent<Recorder>();
    EXPECT_EQ(go->GetComponent<Recorder>(), first);
    EXPECT_EQ(go->GetComponent<Behaviour>(), first);  // asked by a base kind
    auto* second = go->AddComponent<Recorder>();
    EXPECT_EQ(go->GetComponent<Recorder>(), first);
    EXPECT_EQ(go->GetComponents<Recorder>().size(), 2u);
    Destroy(first);
    EXPECT_EQ(go->GetComponent<Recorder>(), second);  // marked at once
    Step();
    EXPECT_EQ(go->GetComponent<Recorder>(), second);  // and after it is freed
    EXPECT_EQ(go->GetComponent<Behaviour>(), second);
    auto* inChild = child->AddComponent<Recorder>();
    EXPECT_EQ(child->GetComponent<Recorder>(), inChild);
    Destroy(go);  // the tree goes: no live component answers
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(child->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(child->GetComponents<Recorder>().empty());
    Step();
}

TEST_F(CoreTest, DelayedDestroyUsesGameTime) {
    auto* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5f);
    // At scale 0 the 120 frames pass two real seconds but no game time, so the 0.5 s delay does
    // not shrink.
    Time::SetTimeScale(0);
    Step(120);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1);
    // 29 frames of 1/60 s are 0.483 s, just short of the delay. The two frames below make 0.517 s,
    // which passes it with room for rounding.
    Step(29);
    EXPECT_TRUE(ref);
    Step(2);
    EXPECT_FALSE(ref);
}

TEST_F(CoreTest, SingletonFieldClearedWithItsObject) {
    auto* go = GameObject::Create("s");
    go->AddComponent<Singleton>();
    EXPECT_TRUE(Singleton::_instance);
    Destroy(go);
    Step();
    EXPECT_FALSE(Singleton::_instance);
}

TEST_F(CoreTest, HandleOfAFreedSlotNeverAnswersForTheNewObject) {
    auto* a = GameObject::Create("a");
    Ref<GameObject> old(a);
    // Read while the object lives, because after the Step below the pointer is dangling.
    uint32_t slot = a->Slot();
    Destroy(a);
    Step();
    bool reused = false;
    for (int i = 0; i < 8 && !reused; ++i) {
        auto* b = GameObject::Create("b");
        // The freed number may go either to the new object or to its transform, so both are
        // compared.
        reused = b->Slot() == slot || b->GetTransform()->Slot() == slot;
    }
    // Without a reuse, the check of the old handle below would prove nothing about telling two
    // owners of one slot apart.
    EXPECT_TRUE(reused);
    EXPECT_FALSE(old);
}

class Thrower : public Behaviour {
  public:
    Routine Run() {
        // Puts the throw one frame later, so it comes out of the engine's resume and not out of
        // the StartCoroutine call.
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
};

TEST_F(CoreTest, ThrowingCallbacksAreLoggedAndTheFrameGoesOn) {
    auto* bad = GameObject::Create("bad")->AddComponent<Recorder>();
    bad->tag = "bad";
    bad->throwInUpdate = true;
    auto* good = GameObject::Create("good")->AddComponent<Recorder>();
    good->tag = "good";
    Step();
    // Fails in the next frame, beside the update that throws in each frame and the routine that
    // throws after its wait.
    bad->Invoke("Fail", 0);
    auto* t = GameObject::Create("t")->AddComponent<Thrower>();
    t->StartCoroutine(t->Run());
    Step(2);
    // One update from the first Step and two from Step(2). The failures of the other object must
    // not cost this one a frame.
    EXPECT_EQ(good->updates, 3);
    EXPECT_EQ(bad->updates, 3);
    EXPECT_TRUE(Debug::Contains("boom"));
    EXPECT_TRUE(Debug::Contains("invoke failed"));
    EXPECT_TRUE(Debug::Contains("routine failed"));
}

TEST_F(CoreTest, DeactivationStopsRoutinesAndCallsOnDisable) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Step();
    auto h = r->StartCoroutine(r->Wait(0.1f));
    EXPECT_TRUE(r->IsRunning(h));
    Take();
    go->SetActive(false);
    // OnDisable runs inside SetActive, with no Step in between.
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnDisable"}));
    EXPECT_FALSE(r->IsRunning(h));
    // 20 frames are 0.33 s, well past the 0.1 s at which the stopped routine would have resumed.
    Step(20);
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    // Awake belongs to the first activation only, so coming back gives OnEnable alone. The stopped
    // routine does not come back either.
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnEnable"}));
    go->SetActive(false);
    // Starting a routine on an inactive object yields a handle that tests false, and a log entry.
    EXPECT_FALSE(r->StartCoroutine(r->Wait(0.1f)));
    EXPECT_TRUE(Debug::Contains("inactive"));
}

TEST_F(CoreTest, InactiveObjectWakesWhenFirstActivated) {
    auto* parent = GameObject::Create("p");
    parent->SetActive(false);
    auto* child = GameObject::Create("c", parent->GetTransform());
    // Under an inactive parent, AddComponent returns without waking the component. Awake and
    // OnEnable then run inside the parent's SetActive(true).
    child->AddComponent<Recorder>();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(CoreTest, DisabledBehaviourGetsNoUpdateButItsCallsGoOn) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    Step();
    r->SetEnabled(false);
    r->Invoke("Ping", 0.05f);
    Take();
    // Five frames are 0.083 s, enough for the 0.05 s call. An update or late update during them
    // would show in the list.
    Step(5);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Ping"}));
}

TEST_F(CoreTest, EventSubscriptionEndsWithItsOwner) {
    Event<int> ev;
    int calls = 0;
    auto* go = GameObject::Create("owner");
    // The second argument names the owner, and the subscription lasts as long as that object does.
    // The lambda holds calls by reference.
    ev.Subscribe([&](int v) { calls += v; }, go);
    ev.Invoke(1);
    Destroy(go);
    Step();
    ev.Invoke(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ev.Empty());
}

TEST_F(CoreTest, FindByNameTagAndType) {
    auto* a = GameObject::Create("Enemy");
    a->SetTag("Enemy");
    auto* b = GameObject::Create("Boss", a->GetTransform());
    b->AddComponent<Recorder>();
    EXPECT_EQ(GameObject::Find("Enemy"), a);
    EXPECT_EQ(GameObject::Find("Enemy/Boss"), b);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), a);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 1u);
    EXPECT_NE(GameObject::FindObjectOfType<Recorder>(), nullptr);
    // By default the searches pass over inactive objects. The overloads given true below still
    // find the component.
    b->SetActive(false);
    EXPECT_EQ(GameObject::Find("Boss"), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(GameObject::FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(a->GetComponentInChildren<Recorder>(true), nullptr);
}

// Kinds for the search by type: a base with two derived kinds, and one of its own.
struct Shell : Behaviour {};
struct BigShell : Shell {};
struct SmallShell : Shell {};
struct Flame : Behaviour {};

// The search by type answers what a scan of every object answers (objects in creation order,
// components in their object's order), for a kind and its derived kinds, active or not, while
// objects and components come and go over frames.
TEST_F(CoreTest, FindObjectsOfTypeEqualsAScanOfEveryObject) {
    // A fixed seed repeats the same sequence of changes on each run, so a failure can be
    // reproduced.
    std::mt19937 rng(5);
    auto I = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    // Entries are never removed, so the vector keeps creation order, which is the order the search
    // must answer in. Handles rather than pointers let freed objects read as null.
    std::vector<Ref<GameObject>> made;
    // Every object is made here, in this order.
    auto scan = [&made](auto kind, bool inactive) {
        using T = std::remove_pointer_t<decltype(kind)>;
        std::vector<T*> out;
        for (const auto& r : made) {
            GameObject* g = r.Get();
            // Marked objects count as gone even before they are freed, and inactive ones count
            // only when asked for.
            if (!g || g->IsDestroying() || !(inactive || g->ActiveInHierarchy())) continue;
            for (const auto& c : g->Components())
                if (auto* k = dynamic_cast<T*>(c.get()); k && !c->IsDestroying()) out.push_back(k);
        }
        return out;
    };
    int found = 0;
    for (int frame = 0; frame < 60; ++frame) {
        for (int i = 0; i < 20; ++i) {
            // Two in three objects get no parent. The others pick an earlier entry, and when that
            // one has been freed its handle gives null and the new object becomes a root as well.
            GameObject* parent = made.empty() || I(0, 2)
                                     ? nullptr
                                     : made[I(0, static_cast<int>(made.size()) - 1)].Get();
            GameObject* g = GameObject::Create("g", parent ? parent->GetTransform() : nullptr);
            made.emplace_back(g);
            switch (I(0, 39)) {  // rare kinds, as shells and flames are among a battle's objects
                case 0:
                    g->AddComponent<BigShell>();
                    break;
                case 1:
                    g->AddComponent<SmallShell>();
                    g->AddComponent<Flame>();
                    break;
                case 2:
                    // The reverse order to the case above, so a Shell is sometimes the first and
                    // sometimes the second component added.
                    g->AddComponent<Flame>();
                    g->AddComponent<BigShell>();
                    break;
                default:
                    break;
            }
        }
        for (auto& r : made) {
            GameObject* g = r.Get();
            if (!g || g->IsDestroying()) continue;
            // Out of 200 values, 0 to 2 destroy the object, 3 to 5 flip its active state, 6 and 7
            // destroy its Flame if it has one, and 8 adds a SmallShell. The rest leave it alone.
            const int roll = I(0, 199);
            if (roll < 3)
                Destroy(g);
            else if (roll < 6)
                g->SetActive(!g->ActiveSelf());
            else if (auto* f = g->GetComponent<Flame>(); f && roll < 8)
                Destroy(f);
            else if (roll == 8)
                g->AddComponent<SmallShell>();
        }
        for (bool inactive : {false, true}) {
            EXPECT_EQ(GameObject::FindObjectsOfType<Shell>(inactive),
                      scan(static_cast<Shell*>(nullptr), inactive));
            EXPECT_EQ(GameObject::FindObjectsOfType<BigShell>(inactive),
                      scan(static_cast<BigShell*>(nullptr), inactive));
            EXPECT_EQ(GameObject::FindObjectsOfType<Flame>(inactive),
                      scan(static_cast<Flame*>(nullptr), inactive));
            auto shells = scan(static_cast<Shell*>(nullptr), inactive);
            // The single search must give the first entry of the full list, not just any match.
            EXPECT_EQ(GameObject::FindObjectOfType<Shell>(inactive),
                      shells.empty() ? nullptr : shells.front());
            found += static_cast<int>(shells.size());
        }
        // Stepping in one frame of three leaves the searches in the other two to run while marked
        // objects are still in memory.
        if (frame % 3 == 0) Step();  // destroyed ones are freed, the lists compacted
    }
    // Makes sure the comparisons were not mostly between empty lists.
    EXPECT_GT(found, 500);
}

class Receiver : public Behaviour {
  public:
    int i = 0;
    float f = 0;
    std::string s;
    void TakeInt(int v) { i = v; }
    void TakeFloat(float v) { f = v; }
    void TakeText(const std::string& v) { s = v; }
    ENGINE_METHODS(Receiver, Behaviour, ENGINE_METHOD(Receiver, TakeInt),
                   ENGINE_METHOD(Receiver, TakeFloat), ENGINE_METHOD(Receiver, TakeText))
};

TEST_F(CoreTest, SendMessageCallsNamedMethodsWithArguments) {
    auto* go = GameObject::Create("r");
    auto* r = go->AddComponent<Receiver>();
    EXPECT_TRUE(go->SendMessage("TakeInt", 3));
    EXPECT_TRUE(go->SendMessage("TakeFloat", 1.5f));
    // Passed as std::string to match the parameter of TakeText. A bare literal would be a
    // character array.
    EXPECT_TRUE(go->SendMessage("TakeText", std::string("hit")));
    // A name that no component lists is reported through the return value.
    EXPECT_FALSE(go->SendMessage("Missing"));
    EXPECT_EQ(r->i, 3);
    EXPECT_FLOAT_EQ(r->f, 1.5f);
    EXPECT_EQ(r->s, "hit");
}

}  // namespace
