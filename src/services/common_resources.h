// Holds the coin template that dying enemies and bosses drop on the battlefield.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/resources/resources.h"

class CommonResources : public engine::Behaviour {
  public:
    static constexpr const char* kPrefab = "Prefabs/CommonResources";
    static engine::Ref<CommonResources> _instance;

    engine::PrefabRef CoinPref1;  // set by the scene that places this object

  protected:
    void Start() override;
    void OnDestroy() override;
};
