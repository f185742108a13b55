// The engine: one per process at a time, owning every object, the clocks, the schedule and the
// systems (physics, navigation, animation, tweens, audio, UI) that join the frame.
//
// One frame, `Step(dt)`: injected input; messages from the host; a finished scene load; the
// fixed steps due (FixedUpdate, then physics contacts); pending Starts; Update; due calls by
// name and delayed destroys; routines; animators; the navigation crowd; tweens; LateUpdate;
// late systems (audio, UI); the flush that destroys what was destroyed this frame; then the
// frame-end systems, which see everything the frame did.
//
// Semantics chosen where a game engine leaves them open:
// - Awake and OnEnable run inside Instantiate/AddComponent, unless inside a build (a scene or
//   a template), whose objects wake together in creation order when it completes.
// - Objects made during a frame act from the next one; Start runs before the first Update.
// - Deactivating an object stops its behaviours' routines (calls by name go on); destroying
//   it ends both and its event subscriptions.
// - A callback, call by name or routine step that throws is abandoned and logged.
// - A wait of zero or less yields one frame; timers fire at the first frame whose time has
//   reached them, repeating calls catching up within a frame while still due.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/log/bounded_record.h"
#include "engine/platform/application.h"
#include "engine/time/clock.h"

namespace engine {

class Object;

struct EngineConfig {
    uint64_t seed = 1;
    std::string assetsPath = SQUAD_ASSETS_DIR;
    std::string persistentDataPath;  // empty: a fresh folder under the system's temp folder
    RuntimePlatform platform = RuntimePlatform::Android;
    int processorMHz = 2400;
    int memoryMB = 6144;
    int processorCount = 8;
    std::string deviceModel = "Headless";
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::shared_ptr<WallClock> clock;  // none: the system clock
    bool logEcho = true;
    int asyncLoadFrames = 2;  // frames an async scene load takes to reach 0.9
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // longest game-time step of one frame
    // Recent entries kept by each record for tests and the transcript: the log (and its
    // errors apart), the sounds played, the native calls and the host's SDK calls.
    size_t recordLimit = kDefaultRecordLimit;
};

// A part of the engine that joins the frame at fixed points; made on first use.
class System {
  public:
    virtual ~System() = default;
    virtual void OnFrameStart() {}  // after input: host messages
    virtual void OnFixedStep() {}   // after each FixedUpdate pass: physics
    virtual void OnAnimate() {}     // after routines
    virtual void OnNavigate() {}    // after animators
    virtual void OnTween() {}       // after navigation
    virtual void OnLateFrame() {}   // after LateUpdate: audio, UI
    virtual void OnFrameEnd() {}    // after the flush of destroyed objects: the frame is done
    // Told of the freeing of the objects it asked to hear of (HearWhenFreed): those it keeps
    // a pointer to. Others are not dispatched, so a freed object costs nothing here.
    virtual void OnObjectFreed(Object* /*obj*/) {}
    virtual void OnSceneUnloaded() {}
    // The systems are told when this object is freed.
    static void HearWhenFreed(Object* o);
};

class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    void Step(float dt = 1.0f / 60.0f);
    void RunFrames(int frames, float dt = 1.0f / 60.0f);
    // Steps until the condition holds or the frame budget is spent; answers whether it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames, float dt = 1.0f / 60.0f);

    const EngineConfig& Config() const { return config_; }
    EngineConfig& MutableConfig() { return config_; }

    template <class S>
    S& GetSystem() {
        SystemCache& cache = CacheOf<S>();
        if (cache.engine == serial_ && serial_ != 0) return *static_cast<S*>(cache.system);
        auto it = systemIndex_.find(typeid(S));
        if (it != systemIndex_.end()) {
            cache = {serial_, systems_[it->second].get()};
            return static_cast<S&>(*systems_[it->second]);
        }
        auto s = std::make_unique<S>();
        S& ref = *s;
        systemIndex_.emplace(typeid(S), systems_.size());
        systems_.push_back(std::move(s));
        cache = {serial_, &ref};
        return ref;
    }
    template <class S>
    S* FindSystem() {
        const SystemCache& cache = CacheOf<S>();
        if (cache.engine == serial_ && serial_ != 0) return static_cast<S*>(cache.system);
        auto it = systemIndex_.find(typeid(S));
        return it == systemIndex_.end() ? nullptr : static_cast<S*>(systems_[it->second].get());
    }

    const std::vector<std::unique_ptr<System>>& Systems() const { return systems_; }

    struct Internals;
    Internals& In() { return *in_; }

  private:
    friend class EngineInternals;
    // The last system found of each kind, for the engine of that serial: systems are asked
    // for all the time (every physics query, every screen size), and a system lives as long
    // as its engine.
    struct SystemCache {
        uint64_t engine = 0;
        System* system = nullptr;
    };
    template <class S>
    static SystemCache& CacheOf() {
        static SystemCache cache;
        return cache;
    }
    void RunPhase(void (System::*phase)());
    uint64_t serial_ = 0;  // unique in the process; 0 once the systems go
    EngineConfig config_;
    std::unique_ptr<Internals> in_;
    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, size_t> systemIndex_;
};

}  // namespace engine
