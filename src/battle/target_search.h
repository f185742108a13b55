// The volley target search the rocket, grenade and electric roles share: enemies round the
// current target, in the order the physics query answers them.
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {
class GameObject;
}

namespace TargetSearch {
// Each object tagged "Enemy" with a collider inside the ball, once, in query order.
std::vector<engine::GameObject*> EnemiesInSphere(engine::Vector3 center, float radius);
// The objects tagged "Enemy" of the colliders within 5 units of the target, at most `count`.
std::vector<engine::GameObject*> AroundTarget(engine::GameObject* target, int count);
}  // namespace TargetSearch
