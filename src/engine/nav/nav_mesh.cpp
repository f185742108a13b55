/*
 * Forwards the game's static navigation calls to the NavSystem of the current engine, which holds
 * the mesh, so there is no state of its own here.
 */
#include "engine/nav/nav_mesh.h"

#include "engine/nav/nav_system.h"

namespace engine {

namespace {
NavSystem& Sys() {
    return Engine::Current().GetSystem<NavSystem>();
}
}  // namespace

NavMeshBakeResult NavMesh::Bake(const NavMeshSource& source) {
    return Sys().Bake(source);
}
void NavMesh::Clear() {
    Sys().ClearMesh();
}
bool NavMesh::HasMesh() {
    return Sys().HasMesh();
}
bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance) {
    return Sys().SamplePosition(source, hit, maxDistance);
}

}  // namespace engine
