/*
 * Builds the capsule's world shape, a segment with a radius, from the transform on each call.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine {

WorldShape CapsuleCollider::WorldShapeNow() const {
    const Transform* t = GetTransform();
    Vector3 s = t->LossyScale();
    float sa[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    static const Vector3 kAxes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    int d = direction_;
    // The modulo picks the two other axes: for direction 1 they are 2 and 0.
    float radiusScale = std::max(sa[(d + 1) % 3], sa[(d + 2) % 3]);
    WorldShape w;
    w.kind = WorldShape::Kind::Capsule;
    w.radius = std::fabs(radius_) * radiusScale;
    // Height 2 and radius 0.5 at unit scale leave 0.5 each way; a height below twice the radius
    // clamps to 0, which makes a ball.
    float halfSegment = std::max(0.0f, std::fabs(height_) * sa[d] * 0.5f - w.radius);
    Vector3 c = t->TransformPoint(center_);
    Vector3 axis = t->Rotation() * kAxes[d];
    w.a = c - axis * halfSegment;
    w.b = c + axis * halfSegment;
    return w;
}

}  // namespace engine
