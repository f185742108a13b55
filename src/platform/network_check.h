// Reports whether the device has a network connection right now.
#pragma once

#include "engine/core/behaviour.h"

class NetworkCheck : public engine::Behaviour {
  public:
    static engine::Ref<NetworkCheck> _instance;

    bool PingNetAddress();

    std::string ClassName() const override { return "NetworkCheck"; }

  protected:
    void Awake() override;
    void OnDestroy() override;
};
