/*
 * Builds and tears down the process's one engine and runs its frame. The constructor publishes the
 * engine and its object table through two globals, which the destructor clears last. Step moves
 * the clocks first, then passes control in a fixed order between behaviour calls, made through
 * EngineInternals, and system phases, made through RunPhase. RunFrames and RunUntil are loops
 * around Step.
 */
#include "engine/engine.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/core/internals.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

namespace detail {
ObjectTable* g_objects = nullptr;
void ThrowNullReference(const char* type) {
    throw NullReferenceError(std::string("reference to a destroyed or missing object (") + type +
                             ")");
}
}  // namespace detail

Engine::Engine(EngineConfig config)
    : config_(std::move(config)), in_(std::make_unique<Internals>()) {
    // Thrown before any global is touched, so the engine already running is unaffected.
    if (g_current) throw std::logic_error("an engine is already running in this process");
    static uint64_t engines = 0;
    // Serials start at 1 and are not reused, so the static caches behind GetSystem cannot mistake
    // an earlier engine's system for one of this engine.
    serial_ = ++engines;
    g_current = this;
    in_->engine = this;
    detail::g_objects = &in_->table;
    in_->table.slots.push_back({});  // slot 0 is never used
    in_->random.seed(config_.seed);
    in_->logEcho = config_.logEcho;
    in_->log.SetLimit(config_.recordLimit);
    in_->errors.SetLimit(config_.recordLimit);
    in_->fixedDeltaTime = config_.fixedDeltaTime;
    in_->clock = config_.clock ? config_.clock : std::make_shared<SystemClock>();
    namespace fs = std::filesystem;
    in_->dataPath = config_.assetsPath;
    in_->streamingAssetsPath = (fs::path(config_.assetsPath) / "StreamingAssets").string();
    if (config_.persistentDataPath.empty()) {
        static int counter = 0;
        fs::path p = fs::temp_directory_path() / ("squad-engine-" + std::to_string(::getpid()) +
                                                  "-" + std::to_string(++counter));
        // A folder left by an earlier process with the same id would otherwise bring its old files
        // along.
        fs::remove_all(p);
        fs::create_directories(p);
        in_->persistentDataPath = p.string();
        in_->ownsDataFolder = true;
    } else {
        fs::create_directories(config_.persistentDataPath);
        in_->persistentDataPath = config_.persistentDataPath;
    }
}

Engine::~Engine() {
    // Every object is destroyed with its callbacks, then the systems go.
    for (GameObject* go : in_->objectList)
        if (go && !go->GetTransform()->Parent()) EngineInternals::MarkDestroy(go);
    EngineInternals::Flush();
    in_->objects.clear();
    // Zero turns off the caches of GetSystem and FindSystem before the systems they point to are
    // freed.
    serial_ = 0;
    systems_.clear();
    systemIndex_.clear();
    in_->routines.clear();
    if (in_->ownsDataFolder) {
        std::error_code ec;
        std::filesystem::remove_all(in_->persistentDataPath, ec);
    }
    detail::g_objects = nullptr;
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}
Engine* Engine::TryCurrent() {
    return g_current;
}

void System::HearWhenFreed(Object* o) {
    o->systemsHear_ = true;
}

void Engine::RunPhase(void (System::*phase)()) {
    // Systems made during a phase join from the next one.
    size_t n = systems_.size();
    // By index, because a phase may call GetSystem, whose push_back can move the vector's storage.
    for (size_t i = 0; i < n; ++i) {
        try {
            (systems_[i].get()->*phase)();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("engine system: ") + e.what());
        }
    }
}

void Engine::Step(float dt) {
    Internals& in = *in_;
    if (dt < 0) dt = 0;
    in.frame += 1;
    in.unscaledDeltaTime = dt;
    in.unscaledTime += dt;
    // Only game time is capped: at dt 0.5 with the default maximum and a time scale of 1,
    // deltaTime is about 0.333 while unscaledTime gains 0.5.
    float gameDt = std::min(dt, config_.maximumDeltaTime) * in.timeScale;
    in.deltaTime = gameDt;
    in.time += gameDt;

    EngineInternals::ApplyInput();
    RunPhase(&System::OnFrameStart);
    EngineInternals::RunSceneLoads();

    // Fixed steps due.
    in.fixedAccumulator += gameDt;
    // With the defaults, 0.333 / 0.02 truncates to 16, so at most 17 steps run in one frame.
    int maxSteps = static_cast<int>(config_.maximumDeltaTime / in.fixedDeltaTime) + 1;
    while (in.fixedAccumulator + 1e-9 >= in.fixedDeltaTime && maxSteps-- > 0) {
        in.fixedAccumulator -= in.fixedDeltaTime;
        in.inFixed = true;
        EngineInternals::RunFrameCall(kFixedUpdateCall);
        RunPhase(&System::OnFixedStep);
        in.inFixed = false;
    }
    // Drops the backlog the cap left: at time scale 2 a capped frame owes about 33 steps, 17 run,
    // and the rest are forgotten instead of burdening later frames.
    if (in.fixedAccumulator > in.fixedDeltaTime) in.fixedAccumulator = 0;

    // Pending starts, in the order the behaviours were enabled.
    std::vector<Ref<Behaviour>> starts;
    // Entries added to startQueue while a Start runs wait for the next Step and do not disturb
    // this loop.
    starts.swap(in.startQueue);
    for (auto& r : starts) {
        Behaviour* b = r.Get();
        if (!b) continue;
        b->startQueued_ = false;
        if (b->started_ || b->IsDestroying() || !b->IsActiveAndEnabled()) continue;
        b->started_ = true;
        EngineInternals::SafeCall(b, "Start", [b] { b->Start(); });
    }

    EngineInternals::RunFrameCall(kUpdateCall);
    EngineInternals::RunInvokePhase();
    EngineInternals::RunRoutinePhase();
    RunPhase(&System::OnAnimate);
    RunPhase(&System::OnNavigate);
    RunPhase(&System::OnTween);
    EngineInternals::RunFrameCall(kLateUpdateCall);
    RunPhase(&System::OnLateFrame);
    EngineInternals::Flush();
    RunPhase(&System::OnFrameEnd);
}

void Engine::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

bool Engine::RunUntil(const std::function<bool()>& condition, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step(dt);
    }
    // The last Step may have met the condition, so it is tested once more; with maxFrames 0 this
    // is the only test.
    return condition();
}

}  // namespace engine
