// Holder of the battle's coin sparkle templates (small, medium, big).
#pragma once

#include "engine/core/behaviour.h"
#include "engine/resources/resources.h"

class ParticleManager : public engine::Behaviour {
  public:
    static constexpr const char* kPrefab = "Prefabs/ParticleManager";
    static engine::Ref<ParticleManager> instance;
    engine::PrefabRef jinbishanshansmall, jinbishanshanIn, jinbishanshanBig;

  protected:
    void Awake() override { instance = this; }
    // Clears the shared reference only while it still points here, so destroying an older holder
    // does not drop a newer one that has since taken its place.
    void OnDestroy() override {
        if (instance.Get() == this) instance.Reset();
    }
};
