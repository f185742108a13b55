/*
 * Builds the world-space ball from the transform as it stands at the call.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine {

WorldShape SphereCollider::WorldShapeNow() const {
    const Transform* t = GetTransform();
    Vector3 s = t->LossyScale();
    WorldShape w;
    w.kind = WorldShape::Kind::Sphere;
    w.a = t->TransformPoint(center_);
    // Radius 0.5 under scale (1, -3, 2) gives 1.5; absolute values keep a mirrored scale from
    // producing a negative radius.
    w.radius = std::fabs(radius_) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return w;
}

}  // namespace engine
