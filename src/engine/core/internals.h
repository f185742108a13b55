// State of the engine that its own core files share; not for game code.
#pragma once

#include <coroutine>
#include <deque>
#include <memory>
#include <queue>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "engine/scene/scene_manager.h"

namespace engine {

struct TimerKey {
    double due;
    uint64_t seq;
    uint32_t slot;
    uint32_t generation;
    int frame;
    bool operator>(const TimerKey& o) const { return due != o.due ? due > o.due : seq > o.seq; }
};
using TimerHeap = std::priority_queue<TimerKey, std::vector<TimerKey>, std::greater<TimerKey>>;

struct RoutineSlot {
    uint32_t generation = 1;
    bool active = false;
    Behaviour* owner = nullptr;
    uint64_t ownerSerial = 0;
    std::string name;
    Routine task;
    std::coroutine_handle<> resume;
    bool running = false;
    bool stopped = false;
};

struct PolledWait {
    uint32_t slot;
    uint32_t generation;
    int frame;
    std::function<bool()> until;
    std::shared_ptr<AsyncOperation> op;
};

struct InvokeEntry {
    Behaviour* owner;
    uint64_t ownerSerial;
    std::string method;
    double rate;  // <= 0: once
    bool cancelled = false;
};

struct InputState {
    bool held[static_cast<int>(KeyCode::Count)] = {};
    bool down[static_cast<int>(KeyCode::Count)] = {};
    bool up[static_cast<int>(KeyCode::Count)] = {};
    std::vector<std::pair<KeyCode, int>> pending;  // key, 1 press / 0 release / 2 tap
    std::vector<KeyCode> releaseNext;
    std::unordered_map<std::string, float> axes;
    std::unordered_map<std::string, float> pendingAxes;
    std::vector<Touch> touches, pendingTouches;
    Vector2 mouse, pendingMouse;
    bool mouseMoved = false;
};

struct PendingLoad {
    std::string scene;
    std::shared_ptr<AsyncOperation> op;  // none for a plain load
};

// The calls the frame makes on every behaviour that offers them.
enum FrameCall { kFixedUpdateCall, kUpdateCall, kLateUpdateCall, kFrameCalls };

struct Engine::Internals {
    Engine* engine = nullptr;
    detail::ObjectTable table;
    uint64_t nextSerial = 0;

    // Objects in creation order (holes are compacted at the flush).
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> objectList;
    bool objectsDirty = false;
    // The behaviours in the order they were added, one list per call of the frame: a behaviour
    // leaves a list once it is found not to offer that call, so the frame visits only those
    // that may.
    // Beside each entry, whether the behaviour is enabled with its object active: the frame
    // reads these bytes and touches only the behaviours that may be called.
    std::vector<Behaviour*> callLists[kFrameCalls];
    std::vector<uint8_t> callLive[kFrameCalls];
    bool callListDirty[kFrameCalls] = {};
    std::vector<Ref<Behaviour>> startQueue;
    int wakeDepth = 0;
    std::vector<Ref<Behaviour>> pendingWake;
    std::vector<Object*> destroyQueue;
    // Components by class, for FindObjectsOfType: each class a number and its live components
    // (in no order); per kind asked for, the classes found to be of that kind and those not
    // told yet (a class is told by one of its components, so an empty one waits).
    struct KindQuery {
        size_t seen = 0;  // classes looked at so far
        std::vector<uint32_t> matching, untold;
    };
    std::unordered_map<std::type_index, uint32_t> kindIds;
    std::vector<std::vector<Component*>> kinds;
    std::unordered_map<const void*, KindQuery> kindQueries;
    std::vector<Transform*> movedTransforms;  // watched, moved since the last TakeMovedTransforms
    TimerHeap delayedDestroyHeap;
    std::unordered_map<uint64_t, Ref<Object>> delayedDestroys;

    // Time.
    double time = 0, unscaledTime = 0, levelLoadTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1, fixedDeltaTime = 0.02f;
    double fixedAccumulator = 0;
    int frame = 0;
    bool inFixed = false;

    // Schedule.
    std::vector<RoutineSlot> routines;
    std::vector<uint32_t> freeRoutines;
    std::vector<TimerKey> nextFrame;
    TimerHeap scaledTimers, realTimers;
    std::vector<PolledWait> polled;
    int currentRoutine = -1;
    std::unordered_map<uint64_t, InvokeEntry> invokes;
    TimerHeap invokeHeap;
    uint64_t timerSeq = 0;

    // Scenes.
    std::string activeScene;
    std::deque<PendingLoad> loads;

    InputState input;
    BoundedRecord<LogEntry> log;
    BoundedRecord<LogEntry> errors;  // the errors of `log`, kept apart
    bool logEcho = true;
    std::function<void(const LogEntry&)> logListener;
    std::mt19937_64 random;

    // Application.
    std::string persistentDataPath, streamingAssetsPath, dataPath;
    bool ownsDataFolder = false;
    bool quitRequested = false;
    int targetFrameRate = -1;
    std::vector<std::string> openedUrls;
    std::unordered_map<std::string, std::optional<std::string>> textCache;
    std::unordered_map<std::string, json::Json> manifests;
    std::shared_ptr<WallClock> clock;
};

// Entry points of the core shared by its files.
class EngineInternals {
  public:
    static Engine::Internals& In() { return Engine::Current().In(); }
    static void Register(Object* o);
    static void Unregister(Object* o);
    static void Wake(Behaviour* b);
    static void QueueStart(Behaviour* b);
    static void UpdateActive(GameObject* go, bool parentActive);
    static void MarkDestroy(Object* o);
    static void Flush();
    static void StopRoutinesOf(Behaviour* b);
    static void ForgetBehaviour(Behaviour* b);
    static void AddObject(std::unique_ptr<GameObject> go);
    // Files a component under its class, and takes it out when it is freed.
    static void IndexComponent(Component* c);
    static void UnindexComponent(Component* c);
    // Calls FixedUpdate, Update or LateUpdate on every started, active and enabled behaviour
    // that offers it, in the order the behaviours were added.
    static void RunFrameCall(FrameCall call);
    // After the enabled flag or the object's activity changed.
    static void NoteLive(Behaviour* b);
    // Hands over the watched transforms whose world pose may have changed since the last call.
    static void TakeMovedTransforms(std::vector<Transform*>& out);
    // A system that keeps the world pose of a transform (a collider's) watches it while it does.
    static void Watch(Transform* t, bool on);
    static void RunRoutinePhase();
    static void RunInvokePhase();
    static void RunSceneLoads();
    static void ApplyInput();
    static void FreeRoutine(Engine::Internals& in, uint32_t slot);
    static void ResumeRoutine(Engine::Internals& in, uint32_t slot);
    static void StopSlot(Engine::Internals& in, uint32_t slot);
    template <class F>
    static void SafeCall(const Behaviour* b, const char* what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            Debug::LogError(
                Concat(b ? b->ClassName() : std::string("engine"), ".", what, ": ", e.what()));
        } catch (...) {
            Debug::LogError(Concat(b ? b->ClassName() : std::string("engine"), ".", what,
                                   ": unknown exception"));
        }
    }
};

}  // namespace engine
