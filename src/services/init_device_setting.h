// Rates the device once when it starts (processor and memory: level 3, 2 or 1), lowers the
// screen resolution on weaker devices and fixes the frame rate at 60; also holds the "blood"
// option that keeps killed enemies longer on the field.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/platform/application.h"

class InitDeviceSetting : public engine::Behaviour {
  public:
    static engine::Ref<InitDeviceSetting> _instance;

    bool bOpenBlood = true;  // killed enemies stay 3 s (true) or 1.1 s (false)

    void ChangeOpenBlood() { bOpenBlood = !bOpenBlood; }

    // 3: at least 2500 MHz and 3000 MB; 2: above 2200 MHz or above 2000 MB; else 1.
    static int DeviceLevel(int processorMHz, int memoryMB);
    // The share of the screen kept on a level: 1, 0.85 or 0.7.
    static float ResolutionScale(int level);
    // The frame rate set on a platform; 0 where the engine's default stays (iOS).
    static int TargetFrameRate(engine::RuntimePlatform platform);

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
