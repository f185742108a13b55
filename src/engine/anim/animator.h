// Plays a controller asset on its object: parameters by name, one current state per layer,
// transitions, clip events and state hooks. The rules of a step are in animation.h.
#pragma once

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_state_info.h"
#include "engine/anim/state_hook.h"
#include "engine/core/behaviour.h"

namespace engine {

enum class AnimatorUpdateMode {
    Normal,        // game time: stands still at time scale 0
    UnscaledTime,  // real time
};

class Animator final : public Behaviour {
  public:
    // Play's default time: a state that already plays goes on, another starts at its beginning.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator();
    ~Animator() override;

    // The controller at a resource path ("Anim/Boss122"); a missing or broken asset is logged
    // and leaves the animator without one.
    void SetController(std::string_view resourcePath);
    // Starts every layer at its default state (enter hooks run at the next animator pass);
    // parameters take their defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Switches a layer to a state at once; "None" clears the layer.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = kKeepTime);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool HasState(int layer, std::string_view stateName) const;
    int LayerCount() const;

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    std::string ClassName() const override { return "Animator"; }

  private:
    friend class AnimationSystem;

    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerRun {
        int state = -1;      // -1: cleared
        double time = 0;     // seconds into the state's clip, loops included
        bool fresh = false;  // not advanced since it started: events at its start time are due
    };
    enum class CallKind { Enter, Update, Exit, Event };
    struct Call {
        CallKind kind;
        int layer;
        AnimatorStateInfo info;
        std::shared_ptr<StateHook> hook;
        ClipEvent event;
    };

    void Start() override;
    bool Ready() const { return begun_ && IsActiveAndEnabled() && !IsDestroying(); }
    void Step(float dt);
    void StepLayer(int layer, double dt);
    void Dispatch();
    void DropCalls() { calls_.clear(); }

    Value* Param(std::string_view name, AnimatorParameterType type, const char* use);
    const Value* Param(std::string_view name, AnimatorParameterType type, const char* use) const;
    bool Holds(const AnimatorTransition& t) const;
    const AnimatorTransition* InstantTransition(int layer) const;
    void Take(int layer, const AnimatorTransition& t);
    void ChangeState(int layer, int state, double time);
    void QueueHooks(int layer, CallKind kind);
    void QueueEvents(int layer, double from, double to, bool inclusive);
    void WarnOnce(const std::string& key, const std::string& text) const;
    std::string Who() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<LayerRun> layers_;
    std::vector<std::vector<std::vector<std::shared_ptr<StateHook>>>> hooks_;  // [layer][state]
    std::vector<Call> calls_;
    mutable std::set<std::string, std::less<>> warned_;
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool begun_ = false;  // Start has run: it steps from this frame on
    size_t systemIndex_ = SIZE_MAX;
};

}  // namespace engine
