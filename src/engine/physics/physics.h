// Physics of the engine: colliders, queries, trigger contacts, kinematic bodies and particle
// collisions. Game code calls this facade; `PhysicsSystem` holds the world of the running engine.
//
// Rules it keeps:
// - A collider is in the world from its OnEnable to its OnDisable: enabled, on an active
//   object, awake. A collider destroyed this frame is out from the Destroy call on. Its layer
//   is its object's layer; a mask holds one bit per layer (`1 << layer`).
// - Queries answer at once against the transforms as they are now; they include triggers.
//   `OverlapSphere` answers every collider whose shape shares a point with the ball, in the
//   order the colliders were created. `Raycast` answers the nearest hit (ties go to the older
//   collider); a ray that starts inside a collider does not hit that collider.
// - Contacts are found after each fixed step (after FixedUpdate): a pair is in contact when at
//   least one of its colliders is a trigger and their shapes meet; no body is needed. Colliders
//   of one object, or of an object and its descendant, never make a pair. Shapes are swept
//   from where they were at the end of the last fixed step to where they are now (relative to
//   each other, translation only), so a shot moved by its transform cannot pass through a
//   collider between two steps.
// - OnTriggerEnter(other) goes once when a pair starts, OnTriggerExit(other) once when it ends,
//   to the enabled behaviours of both objects (the pair's older collider's object first). A pair
//   also ends when a side is disabled, deactivated or destroyed: its exit goes out after the
//   fixed step's callbacks, or before the end-of-frame flush for a change made elsewhere in the
//   frame. A side destroyed in the flush itself ends its pairs silently.
// - Contacts of a step are collected first and dispatched after it, enters in the order they
//   happened along the step; no game code runs inside a query. A contact whose collider left the
//   world in an earlier callback of the same dispatch is dropped, so a shot destroyed on its
//   first hit touches nothing else. Nothing is dispatched to a destroyed object.
// - Particle systems are simulated in the same step (see ParticleSystem); their collisions are
//   dispatched after the trigger contacts, in particle-system creation order.
// - Bodies (Rigidbody) move at the start of the step: MovePosition, then the velocity of
//   bodies that are not kinematic. There is no collision response.
// - The broad phase is a uniform grid on the x-z plane; it answers exactly what a scan of
//   every collider answers.
#pragma once

#include <cmath>
#include <vector>

#include "engine/math/vector.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/ray.h"

namespace engine {

class Collider;

class Physics {
  public:
    static constexpr int AllLayers = ~0;

    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius,
                                                int layerMask = AllLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = INFINITY,
                        int layerMask = AllLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                        RaycastHit& hit);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITY,
                        int layerMask = AllLayers);
};

}  // namespace engine
