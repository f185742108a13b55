// The navigation system behind `NavMesh`, `NavMeshAgent` and `PathFollower`: owns the baked
// mesh, its query and the one Detour crowd, and moves agents and followers in the engine's
// navigation phase. Engine-internal; game code uses the three classes above (semantics in
// nav_mesh.h).
#pragma once

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/nav/nav_crowd_handle.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_baker.h"

namespace engine {

class NavMeshAgent;
class PathFollower;

class NavSystem final : public System {
  public:
    NavSystem();
    ~NavSystem() override;

    NavMeshBakeResult Bake(const NavMeshSource& source);
    void ClearMesh();
    bool HasMesh() const { return mesh_ != nullptr; }
    bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance) const;
    // Changes with every bake and clear, so followers drop paths of an old mesh.
    uint32_t MeshVersion() const { return meshVersion_; }
    // Agents placed in the crowd.
    int CrowdCount() const { return placed_; }

    void OnNavigate() override;
    void OnObjectFreed(Object* obj) override;
    void OnSceneUnloaded() override { ClearMesh(); }

  private:
    friend class NavMeshAgent;
    friend class PathFollower;

    struct CrowdDeleter {
        void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
    };

    void Join(NavMeshAgent* agent);
    void Leave(NavMeshAgent* agent);
    void Join(PathFollower* follower);
    void Leave(PathFollower* follower);

    // Nearest point of the mesh within the placement box around `p`.
    bool Nearest(Vector3 p, dtPolyRef& ref, Vector3& out) const;
    // Adds the agent to the crowd at the mesh point nearest `at`; false when there is none.
    bool Place(NavMeshAgent& agent, Vector3 at);
    void Unplace(NavMeshAgent& agent);
    dtCrowdAgent* Body(const NavCrowdHandle& handle) const;
    bool RequestMove(NavMeshAgent& agent, Vector3 destination);
    void ResetMove(NavMeshAgent& agent);
    void Halt(NavMeshAgent& agent);
    void ApplyParams(NavMeshAgent& agent);
    // Length of the crowd's planned path for the agent, and of a fresh plan between points.
    float PathLength(const NavMeshAgent& agent) const;
    float PlanLength(Vector3 from, Vector3 to) const;
    float StraightLength(Vector3 from, const float* end, const dtPolyRef* path, int count) const;
    void BuildCrowd(int capacity, float maxRadius);
    void PlaceAll();

    DetourMeshPtr mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    dtQueryFilter filter_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    int capacity_ = 0;
    float maxRadius_ = 0;
    int placed_ = 0;
    std::vector<uint32_t> generations_;
    std::vector<NavMeshAgent*> owners_;
    uint32_t meshVersion_ = 0;
    std::vector<NavMeshAgent*> agents_;  // in the order they were enabled
    std::vector<PathFollower*> followers_;
    mutable std::vector<float> straight_;
    mutable std::vector<dtPolyRef> polys_;
};

}  // namespace engine
