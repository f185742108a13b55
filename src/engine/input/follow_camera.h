// A camera that follows a target at a fixed offset and looks at it. It moves its own object's
// transform in LateUpdate, after everything has moved in the frame.
//
// Semantics: each LateUpdate (and at once on `Reinitialise`) the object is placed at the
// target's world position plus the offset (world axes) and turned to look at the target; there
// is no smoothing, so the offset holds exactly every frame. Without a target, or once it is
// destroyed, the camera stays where it is.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"

namespace engine {

class FollowCamera : public Behaviour {
  public:
    Transform* Target() const { return target_.Get(); }
    void SetTarget(Transform* target) { target_ = Ref<Transform>(target); }
    Vector3 Offset() const { return offset_; }
    void SetOffset(Vector3 offset) { offset_ = offset; }
    // Places the camera now, without waiting for the frame's late phase.
    void Reinitialise();

  protected:
    void LateUpdate() override;

  private:
    Ref<Transform> target_;
    Vector3 offset_{0, 10, -10};
};

}  // namespace engine
