// A component with an enabled flag and the lifecycle the engine calls: Awake and OnEnable
// when it first becomes active (inside Instantiate), Start before its first Update, then
// FixedUpdate, Update and LateUpdate each frame, OnDisable and OnDestroy at the end. It also
// offers calls by method name and routines, both ended by its destruction.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/method_table.h"
#include "engine/schedule/routine.h"

namespace engine {

class Collider;

class Behaviour : public Component {
  public:
    ~Behaviour() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Calls by name: the method must be listed in the class's method table.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;
    // Calls a method of the table now; answers false (and logs) when it has none of that name.
    bool CallMethod(std::string_view method, const MethodArg& arg = {});

    // Starts a routine; it runs at once until its first wait. A routine of an inactive object
    // is refused and logged.
    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(std::string_view name, Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();
    bool IsRunning(RoutineHandle handle) const;

    virtual const MethodTable* Methods() const { return nullptr; }
    // Class name shown in logs.
    virtual std::string ClassName() const;

  protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  public:
    // Contacts, dispatched by the physics after each fixed step.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnParticleCollision(GameObject* /*other*/) {}

  private:
    friend class Engine;
    friend class EngineInternals;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // between OnEnable and OnDisable
    bool startQueued_ = false;
    bool hasUpdate_ = true;  // cleared on the first call of the base Update
    bool hasFixedUpdate_ = true;
    bool hasLateUpdate_ = true;
    // Position in each of the engine's lists of the frame's calls (none once it left one).
    size_t callIndex_[3] = {SIZE_MAX, SIZE_MAX, SIZE_MAX};
    std::vector<uint32_t> routineSlots_;
    std::vector<uint64_t> invokeIds_;
};

}  // namespace engine
