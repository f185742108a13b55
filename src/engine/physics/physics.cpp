/*
 * Forwards each static query to the running engine's physics system and keeps no state of its own.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_system.h"

namespace engine {

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask) {
    return PhysicsSystem::Get().OverlapSphere(position, radius, layerMask);
}

// The null hit pointer asks for the yes or no answer alone.
bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    return PhysicsSystem::Get().Raycast(origin, direction, maxDistance, layerMask, nullptr);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      RaycastHit& hit) {
    return PhysicsSystem::Get().Raycast(origin, direction, maxDistance, layerMask, &hit);
}

// Here the hit comes before the distance and mask, which lets those two have defaults.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return PhysicsSystem::Get().Raycast(ray.origin, ray.direction, maxDistance, layerMask, &hit);
}

}  // namespace engine
