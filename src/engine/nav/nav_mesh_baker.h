// Bakes a navigation mesh with Recast from a map's ground and box obstacles into one Detour
// tile. Obstacles are cut out of the ground and widened by the agent radius.
#pragma once

#include <memory>
#include <string>

#include "engine/nav/nav_mesh_source.h"

class dtNavMesh;

namespace engine {

struct DetourMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using DetourMeshPtr = std::unique_ptr<dtNavMesh, DetourMeshDeleter>;

class NavMeshBaker {
  public:
    struct Output {
        DetourMeshPtr mesh;  // none when the bake failed
        std::string error;   // why it failed
        int polygons = 0;
    };
    static Output Bake(const NavMeshSource& source);
};

}  // namespace engine
