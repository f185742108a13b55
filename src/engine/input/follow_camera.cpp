/*
 * Keeps its object at a fixed world offset from a target, recomputed from scratch on each call.
 */
#include "engine/input/follow_camera.h"

#include "engine/core/transform.h"

namespace engine {

void FollowCamera::Reinitialise() {
    Transform* target = target_.Get();
    if (!target) return;
    Transform* self = GetTransform();
    Vector3 at = target->Position();
    self->SetPosition(at + offset_);
    // With a zero offset there is no direction to look in.
    if (!(offset_ == Vector3::Zero())) self->LookAt(at);
}

void FollowCamera::LateUpdate() {
    Reinitialise();
}

}  // namespace engine
