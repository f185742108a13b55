// A spawn point of the battle map (a child of the wave spawner): sorts itself into the
// spawner's enemy or landing positions by its distance from the captain.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class EnemySpwanManager;

class SpawnDistanceDetection : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Captain;

    void DetectionDistanceWithPlayer(EnemySpwanManager& spawner);
    std::string ClassName() const override { return "SpawnDistanceDetection"; }

  protected:
    void Start() override;
};
