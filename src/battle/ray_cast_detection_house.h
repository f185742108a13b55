// Makes the building that the detector's forward ray meets see-through, so that a building in
// the line of sight does not hide the squad; at most one at a time.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/material.h"

class RayCastDetectionHouse : public engine::Behaviour {
  public:
    std::vector<engine::MaterialRef> newMat;
    std::vector<engine::MaterialRef> oldMat;
    engine::RaycastHit HitResult;
    engine::Ref<engine::GameObject> TempObject;

    // The building see-through at present, or none.
    engine::GameObject* CurrentBuilding() const { return current_.Get(); }

    std::string ClassName() const override { return "RayCastDetectionHouse"; }

  protected:
    void FixedUpdate() override;

  private:
    engine::Ref<engine::GameObject> current_;
};
