// Calls by name and routines. Waiting routines sit in timer queues keyed by due time, so a
// frame touches only what is due.
#include <algorithm>

#include "engine/core/internals.h"

namespace engine {

namespace detail {
int ArgAsInt(const MethodArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    if (auto* s = std::get_if<std::string>(&a)) return std::stoi(*s);
    return 0;
}
float ArgAsFloat(const MethodArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    if (auto* s = std::get_if<std::string>(&a)) return std::stof(*s);
    return 0;
}
std::string ArgAsString(const MethodArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
    return {};
}
}  // namespace detail

namespace {
bool OwnerAlive(Behaviour* b, uint64_t serial) {
    return b && detail::Alive(b->Slot(), serial);
}
}  // namespace

// ---- Calls by name --------------------------------------------------------------------------

bool Behaviour::CallMethod(std::string_view method, const MethodArg& arg) {
    const MethodTable* t = Methods();
    const MethodEntry* e = t ? t->Find(method) : nullptr;
    if (!e) {
        Debug::LogError(
            Concat("Trying to call method ", ClassName(), ".", method, " which it does not offer"));
        return false;
    }
    EngineInternals::SafeCall(this, e->name.c_str(), [&] { e->call(this, arg); });
    return true;
}

void Behaviour::Invoke(std::string_view method, float delay) {
    InvokeRepeating(method, delay, 0);
}

void Behaviour::InvokeRepeating(std::string_view method, float delay, float rate) {
    auto& in = EngineInternals::In();
    if (IsDestroying()) return;
    uint64_t id = ++in.timerSeq;
    in.invokes.emplace(id, InvokeEntry{this, InstanceId(), std::string(method), rate});
    in.invokeHeap.push({in.time + std::max(0.0f, delay), id, 0, 0, in.frame});
    std::erase_if(invokeIds_, [&](uint64_t x) { return !in.invokes.count(x); });
    invokeIds_.push_back(id);
}

void Behaviour::CancelInvoke() {
    auto& in = EngineInternals::In();
    for (uint64_t id : invokeIds_) in.invokes.erase(id);
    invokeIds_.clear();
}

void Behaviour::CancelInvoke(std::string_view method) {
    auto& in = EngineInternals::In();
    std::erase_if(invokeIds_, [&](uint64_t id) {
        auto it = in.invokes.find(id);
        if (it == in.invokes.end()) return true;
        if (it->second.method != method) return false;
        in.invokes.erase(it);
        return true;
    });
}

bool Behaviour::IsInvoking() const {
    auto& in = EngineInternals::In();
    for (uint64_t id : invokeIds_)
        if (in.invokes.count(id)) return true;
    return false;
}

bool Behaviour::IsInvoking(std::string_view method) const {
    auto& in = EngineInternals::In();
    for (uint64_t id : invokeIds_) {
        auto it = in.invokes.find(id);
        if (it != in.invokes.end() && it->second.method == method) return true;
    }
    return false;
}

void EngineInternals::RunInvokePhase() {
    auto& in = In();
    // Delayed destroys.
    while (!in.delayedDestroyHeap.empty() && in.delayedDestroyHeap.top().due <= in.time + 1e-9) {
        uint64_t seq = in.delayedDestroyHeap.top().seq;
        in.delayedDestroyHeap.pop();
        auto it = in.delayedDestroys.find(seq);
        if (it == in.delayedDestroys.end()) continue;
        if (Object* o = it->second.Get()) MarkDestroy(o);
        in.delayedDestroys.erase(it);
    }
    int guard = 100000;
    while (!in.invokeHeap.empty() && in.invokeHeap.top().due <= in.time + 1e-9 && guard-- > 0) {
        TimerKey k = in.invokeHeap.top();
        in.invokeHeap.pop();
        auto it = in.invokes.find(k.seq);
        if (it == in.invokes.end()) continue;  // cancelled
        InvokeEntry& e = it->second;
        if (!OwnerAlive(e.owner, e.ownerSerial) || e.owner->IsDestroying()) {
            in.invokes.erase(it);
            continue;
        }
        Behaviour* owner = e.owner;
        std::string method = e.method;
        bool repeat = e.rate > 0;
        if (repeat)
            in.invokeHeap.push({k.due + e.rate, k.seq, 0, 0, k.frame});
        else
            in.invokes.erase(it);
        owner->CallMethod(method);
    }
}

// ---- Routines -----------------------------------------------------------------------------

void EngineInternals::FreeRoutine(Engine::Internals& in, uint32_t slot) {
    RoutineSlot& r = in.routines[slot];
    if (!r.active) return;
    Behaviour* owner = r.owner;
    if (OwnerAlive(owner, r.ownerSerial)) {
        auto& v = owner->routineSlots_;
        v.erase(std::remove(v.begin(), v.end(), slot), v.end());
    }
    r.active = false;
    r.generation++;
    r.owner = nullptr;
    r.resume = {};
    r.name.clear();
    Routine dead = std::move(r.task);  // destroys the frame after the slot is clean
    in.freeRoutines.push_back(slot);
}

void EngineInternals::ResumeRoutine(Engine::Internals& in, uint32_t slot) {
    RoutineSlot& r = in.routines[slot];
    if (!r.active || r.stopped) return;
    int prev = in.currentRoutine;
    in.currentRoutine = static_cast<int>(slot);
    in.routines[slot].running = true;
    std::coroutine_handle<> h = std::exchange(in.routines[slot].resume, {});
    h.resume();
    in.currentRoutine = prev;
    RoutineSlot& after = in.routines[slot];  // the vector may have grown
    after.running = false;
    if (after.task.Done()) {
        auto err = after.task.Handle() ? after.task.Handle().promise().error : nullptr;
        if (err) {
            std::string what = "unknown exception";
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            std::string owner =
                OwnerAlive(after.owner, after.ownerSerial) ? after.owner->ClassName() : "routine";
            Debug::LogError(
                Concat(owner, ".", after.name.empty() ? "routine" : after.name, ": ", what));
        }
        FreeRoutine(in, slot);
    } else if (after.stopped || !after.resume) {
        FreeRoutine(in, slot);
    }
}

namespace {
bool Valid(Engine::Internals& in, const TimerKey& k) {
    return k.slot < in.routines.size() && in.routines[k.slot].active &&
           in.routines[k.slot].generation == k.generation && !in.routines[k.slot].stopped;
}
}  // namespace

void detail::SuspendCurrent(std::coroutine_handle<> h, WaitRequest req) {
    auto& in = EngineInternals::In();
    if (in.currentRoutine < 0) throw std::logic_error("a routine waited outside StartCoroutine");
    uint32_t slot = static_cast<uint32_t>(in.currentRoutine);
    RoutineSlot& r = in.routines[slot];
    r.resume = h;
    TimerKey k{0, ++in.timerSeq, slot, r.generation, in.frame};
    switch (req.kind) {
        case WaitKind::Frame:
            in.nextFrame.push_back(k);
            break;
        case WaitKind::Scaled:
            k.due = in.time + std::max(0.0, req.seconds);
            in.scaledTimers.push(k);
            break;
        case WaitKind::Realtime:
            k.due = in.unscaledTime + std::max(0.0, req.seconds);
            in.realTimers.push(k);
            break;
        case WaitKind::Until:
        case WaitKind::Async:
            in.polled.push_back(
                {slot, r.generation, in.frame, std::move(req.until), std::move(req.op)});
            break;
    }
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    return StartCoroutine("", std::move(routine));
}

RoutineHandle Behaviour::StartCoroutine(std::string_view name, Routine routine) {
    if (!routine.Valid()) return {};
    if (IsDestroying()) return {};
    if (!GetGameObject()->ActiveInHierarchy()) {
        Debug::LogError(Concat("Coroutine ", name, " couldn't be started because the game object '",
                               Name(), "' is inactive"));
        return {};
    }
    auto& in = EngineInternals::In();
    uint32_t slot;
    if (!in.freeRoutines.empty()) {
        slot = in.freeRoutines.back();
        in.freeRoutines.pop_back();
    } else {
        slot = static_cast<uint32_t>(in.routines.size());
        in.routines.emplace_back();
    }
    RoutineSlot& r = in.routines[slot];
    r.active = true;
    r.stopped = false;
    r.running = false;
    r.owner = this;
    r.ownerSerial = InstanceId();
    r.name = std::string(name);
    r.resume = routine.Handle();
    r.task = std::move(routine);
    RoutineHandle h{slot, r.generation};
    routineSlots_.push_back(slot);
    EngineInternals::ResumeRoutine(in, slot);
    return IsRunning(h) ? h : RoutineHandle{};
}

bool Behaviour::IsRunning(RoutineHandle h) const {
    auto& in = EngineInternals::In();
    return h && h.slot < in.routines.size() && in.routines[h.slot].active &&
           in.routines[h.slot].generation == h.generation && !in.routines[h.slot].stopped;
}

void EngineInternals::StopSlot(Engine::Internals& in, uint32_t slot) {
    RoutineSlot& r = in.routines[slot];
    if (!r.active) return;
    if (r.running)
        r.stopped = true;  // freed when its step returns
    else
        FreeRoutine(in, slot);
}

void Behaviour::StopCoroutine(RoutineHandle h) {
    auto& in = EngineInternals::In();
    if (!IsRunning(h) || in.routines[h.slot].owner != this) return;
    EngineInternals::StopSlot(in, h.slot);
}

void Behaviour::StopCoroutine(std::string_view name) {
    auto& in = EngineInternals::In();
    std::vector<uint32_t> slots = routineSlots_;
    for (uint32_t s : slots)
        if (in.routines[s].active && in.routines[s].name == name) EngineInternals::StopSlot(in, s);
}

void Behaviour::StopAllCoroutines() {
    EngineInternals::StopRoutinesOf(this);
}

void EngineInternals::StopRoutinesOf(Behaviour* b) {
    auto& in = In();
    std::vector<uint32_t> slots = b->routineSlots_;
    for (uint32_t s : slots) EngineInternals::StopSlot(in, s);
}

void EngineInternals::RunRoutinePhase() {
    auto& in = In();
    const int frame = in.frame;
    const double eps = 1e-9;

    std::vector<TimerKey> frameList;
    frameList.swap(in.nextFrame);
    for (const TimerKey& k : frameList) {
        if (!Valid(in, k)) continue;
        if (k.frame >= frame) {
            in.nextFrame.push_back(k);
            continue;
        }
        EngineInternals::ResumeRoutine(in, k.slot);
    }

    auto drain = [&](TimerHeap& heap, double now) {
        std::vector<TimerKey> later;
        while (!heap.empty() && heap.top().due <= now + eps) {
            TimerKey k = heap.top();
            heap.pop();
            if (!Valid(in, k)) continue;
            if (k.frame >= frame) {
                later.push_back(k);
                continue;
            }
            EngineInternals::ResumeRoutine(in, k.slot);
        }
        for (auto& k : later) heap.push(k);
    };
    drain(in.scaledTimers, in.time);
    drain(in.realTimers, in.unscaledTime);

    std::vector<PolledWait> polled;
    polled.swap(in.polled);
    for (auto& w : polled) {
        TimerKey k{0, 0, w.slot, w.generation, w.frame};
        if (!Valid(in, k)) continue;
        if (w.frame >= frame) {
            in.polled.push_back(std::move(w));
            continue;
        }
        bool ready = false;
        if (w.op) {
            ready = w.op->IsDone();
        } else {
            try {
                ready = w.until();
            } catch (const std::exception& e) {
                Debug::LogError(Concat("routine condition: ", e.what()));
                EngineInternals::StopSlot(in, w.slot);
                continue;
            }
        }
        if (ready)
            EngineInternals::ResumeRoutine(in, w.slot);
        else
            in.polled.push_back(std::move(w));
    }
}

}  // namespace engine
