// The navigation of the engine: one navigation mesh per map, baked with Recast when the map's
// scene loads, one Detour crowd for every NavMeshAgent, and PathFollower for movers that plan
// their own way. What the game can rely on:
// - `NavMesh::Bake` replaces the mesh; a bad source answers the reason (also logged) and
//   leaves no mesh. Loading another scene drops the mesh. Agents enabled without a mesh wait
//   and are placed on the next baked mesh; a rebake places every agent afresh.
// - Agents move in the navigation phase of the frame (after animators, before tweens) with the
//   scaled frame time, so they stand still at time scale 0. The crowd writes their position on
//   the mesh and turns them towards their velocity at `angularSpeed`.
// - Enabling an agent snaps its object to the nearest point of the mesh; disabling removes it
//   from the crowd (others no longer avoid it) and leaves its object to the game.
// - A destination is planned at once; it is planned again only when it has moved a metre or
//   more from the planned one, or when the agent stands (arrived, resumed, teleported) and it
//   differs. An agent arrives within `stoppingDistance` (at least 5 cm) of the end of its path,
//   the nearest reachable point of an unreachable destination.
// - A stopped agent halts at once where it stands, keeps its destination, and is not written
//   to: the game may move its object by hand (a knock-back, a jump), and the crowd follows the
//   object. An agent that is not stopped and is moved by hand is taken to the new place too.
// - Everything runs in a fixed order (the order the agents were enabled), so a run repeats
//   exactly for a given seed and frame step.
#pragma once

#include <cmath>
#include <string>

#include "engine/math/vector.h"
#include "engine/nav/nav_mesh_source.h"

namespace engine {

struct NavMeshHit {
    Vector3 position;
    float distance = INFINITY;
    bool hit = false;
};

struct NavMeshBakeResult {
    bool ok = false;
    std::string error;  // empty when ok
    int polygons = 0;
    explicit operator bool() const { return ok; }
};

class NavMesh {
  public:
    static NavMeshBakeResult Bake(const NavMeshSource& source);
    static void Clear();
    static bool HasMesh();
    // The nearest point of the mesh within `maxDistance` of `source`; false when none is.
    static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance);
};

}  // namespace engine
