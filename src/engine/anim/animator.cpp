/*
 * Runs a controller as a state machine with one current state per layer, and keeps game code out
 * of the stepping. Step takes a transition that is already due, then moves the state's time
 * forward, crossing exit times on the way. Hooks and clip events met there are queued in calls_
 * with a snapshot of the state, and Dispatch runs them later. Play and SetController change states
 * at once but queue their hooks the same way. values_, layers_ and hooks_ use the controller's own
 * indexes, so they are rebuilt together whenever it changes.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/anim/animation_system.h"
#include "engine/anim/state_hook_registry.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"

namespace engine {

namespace {
// Exit-time transitions chained within one step; the rest of a step past it is dropped.
constexpr int kMaxHopsPerStep = 8;
// Loops of one clip within one step whose events are fired.
constexpr int kMaxLoopsPerStep = 1000;
// Calls one animator may run in one frame; past it the rest are dropped (a hook that plays
// states back and forth without end).
constexpr size_t kMaxCallsPerFrame = 1024;

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "Float";
        case AnimatorParameterType::Int:
            return "Int";
        case AnimatorParameterType::Bool:
            return "Bool";
        case AnimatorParameterType::Trigger:
            return "Trigger";
    }
    return "?";
}
}  // namespace

Animator::Animator() {
    Engine::Current().GetSystem<AnimationSystem>().Add(this);
}
Animator::~Animator() = default;

void Animator::Start() {
    begun_ = true;
}

std::string Animator::Who() const {
    return Concat("Animator of '", Name(), "'");
}

void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    // One set serves every kind of warning: the empty key for a missing controller, a bare name
    // for a parameter, "event:" plus the function for an event. SetController does not clear it,
    // so a key warns once in the animator's life.
    if (warned_.insert(key).second) Debug::LogWarning(Concat(Who(), ": ", text));
}

void Animator::SetController(std::string_view resourcePath) {
    SetController(Engine::Current().GetSystem<AnimationSystem>().LoadController(resourcePath));
}

// Everything indexed by the old controller goes with it, queued calls included, so the states
// being left get no exit hook. A null controller leaves the animator with no layers.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    layers_.clear();
    hooks_.clear();
    calls_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->Parameters())
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    const auto& layers = controller_->Layers();
    // New layers start at state -1, so the ChangeState below queues an enter call with no exit
    // call before it.
    layers_.resize(layers.size());
    hooks_.resize(layers.size());
    for (size_t l = 0; l < layers.size(); ++l) {
        hooks_[l].resize(layers[l].states.size());
        for (size_t s = 0; s < layers[l].states.size(); ++s) {
            for (const std::string& name : layers[l].states[s].hooks) {
                // Hook objects belong to this animator and are made per state and listed name. An
                // unknown class is skipped, and the state still plays without it.
                std::unique_ptr<StateHook> hook = StateHookRegistry::Create(name);
                if (!hook) {
                    Debug::LogError(Concat(Who(), ": no state hook class \"", name, "\" (state \"",
                                           layers[l].states[s].name, "\")"));
                    continue;
                }
                hooks_[l][s].push_back(std::shared_ptr<StateHook>(std::move(hook)));
            }
        }
        // Comes after this layer's hooks are made, because ChangeState queues the enter call from
        // them.
        if (layers[l].defaultState >= 0)
            ChangeState(static_cast<int>(l), layers[l].defaultState, 0);
    }
}

// ---- Parameters ----------------------------------------------------------------------------

const Animator::Value* Animator::Param(std::string_view name, AnimatorParameterType type,
                                       const char* use) const {
    // Each failure below returns null; the setters then do nothing and the getters give false or
    // 0.
    if (!controller_) {
        WarnOnce("", "no controller");
        return nullptr;
    }
    int index = controller_->FindParameter(name);
    if (index < 0) {
        WarnOnce(std::string(name), Concat("parameter '", name, "' does not exist (", use, ")"));
        return nullptr;
    }
    AnimatorParameterType actual = controller_->Parameters()[index].type;
    if (actual != type) {
        // The key is the name alone, so a parameter that has warned once stays silent even when a
        // later call misuses it in another way.
        WarnOnce(std::string(name), Concat("parameter '", name, "' is a ", TypeName(actual),
                                           ", not a ", TypeName(type), " (", use, ")"));
        return nullptr;
    }
    // values_ was filled in the order of Parameters(), so one index fits both. The pointer is good
    // only until the next SetController.
    return &values_[index];
}

Animator::Value* Animator::Param(std::string_view name, AnimatorParameterType type,
                                 const char* use) {
    // Casting const away is valid because this overload runs on a non-const animator, whose
    // values_ are writable.
    return const_cast<Value*>(static_cast<const Animator*>(this)->Param(name, type, use));
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Param(name, AnimatorParameterType::Bool, "SetBool")) v->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Value* v = Param(name, AnimatorParameterType::Bool, "GetBool");
    return v && v->b;
}
void Animator::SetTrigger(std::string_view name) {
    // Stays set across frames until a transition that tests it is taken, ResetTrigger is called or
    // the controller is replaced.
    if (Value* v = Param(name, AnimatorParameterType::Trigger, "SetTrigger")) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Param(name, AnimatorParameterType::Trigger, "ResetTrigger")) v->b = false;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Param(name, AnimatorParameterType::Int, "SetInteger")) v->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const Value* v = Param(name, AnimatorParameterType::Int, "GetInteger");
    return v ? v->i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Param(name, AnimatorParameterType::Float, "SetFloat")) v->f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Value* v = Param(name, AnimatorParameterType::Float, "GetFloat");
    return v ? v->f : 0.0f;
}

// ---- States --------------------------------------------------------------------------------

int Animator::LayerCount() const {
    return static_cast<int>(layers_.size());
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    return controller_ && layer >= 0 && layer < LayerCount() &&
           controller_->Layers()[layer].FindState(stateName) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    // A bad layer gives a default info; a cleared layer, below, gives one with only the layer name
    // filled in.
    if (!controller_ || layer < 0 || layer >= LayerCount()) return info;
    const AnimatorLayer& def = controller_->Layers()[layer];
    info.layerName = def.name;
    const LayerRun& run = layers_[layer];
    if (run.state < 0) return info;
    const AnimatorState& st = def.states[run.state];
    info.name = st.name;
    info.length = controller_->StateLength(st);
    // Loops are not wrapped away: 5 s into a 2 s clip gives 2.5.
    info.normalizedTime = static_cast<float>(run.time / info.length);
    info.speed = st.speed;
    info.loop = st.clip >= 0 && controller_->Clips()[st.clip].loop;
    return info;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!controller_) {
        WarnOnce("", "no controller");
        return;
    }
    if (layer < 0 || layer >= LayerCount()) {
        Debug::LogWarning(Concat(Who(), ": no layer ", layer, " to play '", stateName, "' on"));
        return;
    }
    LayerRun& run = layers_[layer];
    if (stateName == "None") {
        if (run.state >= 0) {
            // Must precede the reset, because QueueHooks uses run.state as an index and -1 would
            // be out of range.
            QueueHooks(layer, CallKind::Exit);
            run.state = -1;
            run.time = 0;
            run.fresh = false;
        }
        return;
    }
    const AnimatorLayer& def = controller_->Layers()[layer];
    int state = def.FindState(stateName);
    if (state < 0) {
        Debug::LogWarning(Concat(Who(), ": no state '", stateName, "' in layer ", layer));
        return;
    }
    // Only negative infinity, the default argument, means "keep". An explicit 0 restarts a state
    // that is already playing, with an exit and an enter call.
    bool keep = std::isinf(normalizedTime) && normalizedTime < 0;
    if (keep && run.state == state) return;
    // Negative numbers and NaN fail the test and start at 0. The time is a fraction of the state's
    // length: 0.5 in a 2 s state starts at 1 s.
    double start = keep || !(normalizedTime > 0) ? 0.0 : normalizedTime;
    ChangeState(layer, state, start * controller_->StateLength(def.states[state]));
}

void Animator::ChangeState(int layer, int state, double time) {
    LayerRun& run = layers_[layer];
    // The exit call is queued while run still describes the old state, so its hooks and its
    // snapshot are the old state's; the enter call below sees the new one.
    if (run.state >= 0) QueueHooks(layer, CallKind::Exit);
    run.state = state;
    run.time = time;
    // Lets an event placed exactly at the start time fire on the first advance.
    run.fresh = true;
    QueueHooks(layer, CallKind::Enter);
}

// The layer must have a current state. The snapshot is taken now because the layer may have moved
// on by the time the call runs, and the shared pointer keeps the hook alive even if SetController
// replaces hooks_ in between.
void Animator::QueueHooks(int layer, CallKind kind) {
    const auto& hooks = hooks_[layer][layers_[layer].state];
    if (hooks.empty()) return;
    AnimatorStateInfo info = GetCurrentAnimatorStateInfo(layer);
    for (const auto& h : hooks) calls_.push_back({kind, layer, info, h, {}});
}

// ---- Transitions ---------------------------------------------------------------------------

bool Animator::Holds(const AnimatorTransition& t) const {
    // All conditions must hold. An empty list gives true, which is how a transition with only an
    // exit time passes.
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = values_[c.parameter];
        bool isInt = controller_->Parameters()[c.parameter].type == AnimatorParameterType::Int;
        // Only Greater and Less use x; If and IfNot read v.b, and the equality modes compare v.i
        // as whole numbers.
        float x = isInt ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = x > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = x < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = v.i == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v.i != static_cast<int>(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Finds a transition that can be taken without advancing time. Any-state transitions go before the
// state's own, and within each list the first that fits wins. The layer must have a current state.
const AnimatorTransition* Animator::InstantTransition(int layer) const {
    const AnimatorLayer& def = controller_->Layers()[layer];
    const LayerRun& run = layers_[layer];
    // One that leads to the current state is skipped; otherwise a Bool condition that stays true
    // would restart the state on every step.
    for (const AnimatorTransition& t : def.anyState)
        if (t.to != run.state && Holds(t)) return &t;
    const AnimatorState& st = def.states[run.state];
    double nt = run.time / controller_->StateLength(st);
    // An exit time already behind still counts: with exit time 0.5 and the state at 0.8, a trigger
    // set now leaves at once.
    for (const AnimatorTransition& t : st.transitions)
        if ((!t.hasExitTime || nt >= t.exitTime) && Holds(t)) return &t;
    return nullptr;
}

void Animator::Take(int layer, const AnimatorTransition& t) {
    // Only the triggers this transition tests are used up. Other triggers stay set for later
    // transitions, and Bool values are left alone.
    for (const AnimatorCondition& c : t.conditions)
        if (controller_->Parameters()[c.parameter].type == AnimatorParameterType::Trigger)
            values_[c.parameter].b = false;
    ChangeState(layer, t.to, 0);
}

// ---- Stepping ------------------------------------------------------------------------------

void Animator::Step(float dt) {
    if (!controller_) return;
    // A speed or dt of 0 stops time but not the machine: condition transitions are still taken and
    // update hooks still queued.
    double scaled = static_cast<double>(dt) * speed_;
    for (int l = 0; l < LayerCount(); ++l) StepLayer(l, scaled);
}

void Animator::StepLayer(int layer, double dt) {
    // This reference stays good through the whole step, because hooks are only queued here and
    // nothing can resize layers_.
    LayerRun& run = layers_[layer];
    if (run.state < 0) return;
    const AnimatorLayer& def = controller_->Layers()[layer];
    // At most one such transition is taken per step, and the new state then gets the whole dt.
    if (const AnimatorTransition* t = InstantTransition(layer)) Take(layer, *t);

    double remaining = dt;
    for (int hops = 0; remaining > 0 && hops < kMaxHopsPerStep;) {
        const AnimatorState& st = def.states[run.state];
        // A state with speed 0 holds its time, so it can only be left through an instant
        // transition or from outside.
        if (!(st.speed > 0)) break;
        double length = controller_->StateLength(st);
        double t0 = run.time;
        double t1 = t0 + remaining * st.speed;
        // The earliest exit time passed in this advance whose conditions hold leaves the state.
        const AnimatorTransition* leave = nullptr;
        double at = 0;
        for (const AnimatorTransition& t : st.transitions) {
            if (!t.hasExitTime) continue;
            double te = t.exitTime * length;
            // An exit time exactly at t0 is left to InstantTransition. The strict "te < at" lets
            // the transition listed first win a tie.
            if (te > t0 && te <= t1 && (!leave || te < at) && Holds(t)) {
                leave = &t;
                at = te;
            }
        }
        double end = leave ? at : t1;
        // Goes before Take, so the old state's events are queued ahead of its exit call and are
        // looked up in the right clip.
        QueueEvents(layer, t0, end, run.fresh);
        run.time = end;
        run.fresh = false;
        if (!leave) break;
        // State time is turned back into step time. With a 2 s state at speed 2, exit time 0.9, t0
        // = 1.7 and 0.25 s remaining, t1 is 2.2 and the exit lies at 1.8; that uses 0.1 / 2 = 0.05
        // s, and the next state gets 0.2 s.
        remaining -= (end - t0) / st.speed;
        Take(layer, *leave);
        ++hops;
    }
    // Queued once per step, for the state the layer ends in; states passed through on the way get
    // only enter and exit calls.
    if (run.state >= 0) QueueHooks(layer, CallKind::Update);
}

void Animator::QueueEvents(int layer, double from, double to, bool inclusive) {
    const AnimatorState& st = controller_->Layers()[layer].states[layers_[layer].state];
    if (st.clip < 0) return;
    const AnimationClip& clip = controller_->Clips()[st.clip];
    if (clip.events.empty()) return;
    // The window excludes its start and includes its end, so an event on the border of two
    // advances fires once. inclusive adds the start for a state that has not advanced yet.
    auto due = [&](double t) { return (t > from || (inclusive && t >= from)) && t <= to; };
    AnimatorStateInfo info;
    bool haveInfo = false;
    auto queue = [&](const ClipEvent& e) {
        // The snapshot is made for the first due event and shared by the rest of this call.
        if (!haveInfo) {
            info = GetCurrentAnimatorStateInfo(layer);
            haveInfo = true;
        }
        calls_.push_back({CallKind::Event, layer, info, nullptr, e});
    };
    // Time runs on past the end of such a clip, but event times never exceed its length, so each
    // fires at most once per run of the state.
    if (!clip.loop) {
        for (const ClipEvent& e : clip.events)
            if (due(e.time)) queue(e);
        return;
    }
    double len = clip.length;
    // Range of loops the window touches. With a 1 s clip, an event at 0.25 and a window from 0.9
    // to 2.3, k runs from 0 to 2 and gives 0.25, 1.25 and 2.25; only the last two are due.
    double first = std::floor(from / len);
    double last = std::floor(to / len);
    // After a huge step the newest loops are kept and the older ones lose their events.
    if (last - first > kMaxLoopsPerStep) first = last - kMaxLoopsPerStep;
    for (double k = first; k <= last; k += 1)
        for (const ClipEvent& e : clip.events)
            if (due(k * len + e.time)) queue(e);
}

void Animator::Dispatch() {
    size_t ran = 0;
    // Calls queued by the code run here, such as a hook that calls Play, form the next batch and
    // still run this frame.
    while (!calls_.empty()) {
        std::vector<Call> batch;
        // The swap lets new calls grow calls_ without disturbing the loop over batch.
        batch.swap(calls_);
        for (Call& c : batch) {
            // Code run here may switch the animator off or destroy its object.
            if (!IsActiveAndEnabled() || IsDestroying()) {
                calls_.clear();
                return;
            }
            // ran counts across batches, so hooks that keep queueing calls for each other are
            // stopped too.
            if (++ran > kMaxCallsPerFrame) {
                Debug::LogError(Concat(Who(), ": more than ", kMaxCallsPerFrame,
                                       " state calls in one frame; the rest are dropped"));
                calls_.clear();
                return;
            }
            if (c.kind == CallKind::Event) {
                if (!GetGameObject()->SendMessage(c.event.function, c.event.arg))
                    WarnOnce("event:" + c.event.function,
                             Concat("animation event '", c.event.function, "' of state '",
                                    c.info.name, "' has no receiver"));
                continue;
            }
            const char* what = c.kind == CallKind::Enter    ? "OnStateEnter"
                               : c.kind == CallKind::Update ? "OnStateUpdate"
                                                            : "OnStateExit";
            // A hook that throws is logged, and the calls after it still run.
            try {
                switch (c.kind) {
                    case CallKind::Enter:
                        c.hook->OnStateEnter(this, c.info, c.layer);
                        break;
                    case CallKind::Update:
                        c.hook->OnStateUpdate(this, c.info, c.layer);
                        break;
                    case CallKind::Exit:
                        c.hook->OnStateExit(this, c.info, c.layer);
                        break;
                    // Events were handled above; the case is here only so that the switch covers
                    // each kind.
                    case CallKind::Event:
                        break;
                }
            } catch (const std::exception& e) {
                Debug::LogError(Concat(c.hook->HookName(), ".", what, ": ", e.what()));
            } catch (...) {
                Debug::LogError(Concat(c.hook->HookName(), ".", what, ": unknown exception"));
            }
        }
    }
}

}  // namespace engine
