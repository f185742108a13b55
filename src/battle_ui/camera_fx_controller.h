// Holds the battle's snow effect, which the stage run switches on for snowy stages.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class CameraFXController : public engine::Behaviour {
  public:
    static engine::Ref<CameraFXController> _instance;
    engine::Ref<engine::GameObject> SnowFX;

  protected:
    void Awake() override { _instance = this; }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }
};
