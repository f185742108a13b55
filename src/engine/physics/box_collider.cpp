/*
 * Builds the box's world shape, an oriented box of centre, three axes and half lengths, from the
 * transform on each call.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine {

WorldShape BoxCollider::WorldShapeNow() const {
    const Transform* t = GetTransform();
    Vector3 s = t->LossyScale();
    Quaternion q = t->Rotation();
    WorldShape w;
    w.kind = WorldShape::Kind::Box;
    w.a = t->TransformPoint(center_);
    w.axis[0] = q * Vector3::Right();
    w.axis[1] = q * Vector3::Up();
    w.axis[2] = q * Vector3::Forward();
    // fabs keeps half lengths positive under mirroring: size 2 at scale -3 gives 3.
    w.half = {std::fabs(size_.x * s.x) * 0.5f, std::fabs(size_.y * s.y) * 0.5f,
              std::fabs(size_.z * s.z) * 0.5f};
    return w;
}

}  // namespace engine
