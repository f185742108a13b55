// Holds the record of one weapon mesh of the catalogue: its name (prefix and level) and mesh.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/render/mesh.h"

class WeaponConfigStruct : public engine::Behaviour {
  public:
    struct WeaponConfig {
        std::string WeaponLevel;
        engine::MeshRef WeaponMesh;
    };

    std::string ClassName() const override { return "WeaponConfigStruct"; }
};
