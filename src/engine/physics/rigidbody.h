// A body the physics moves at its fixed steps: MovePosition places it there; a body that is not
// kinematic also moves by its velocity (and falls when it uses gravity). Bodies are not pushed
// by colliders and are not needed for contacts.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {

class Rigidbody : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool k) { isKinematic_ = k; }
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool g) { useGravity_ = g; }
    Vector3 Velocity() const { return velocity_; }
    void SetVelocity(Vector3 v) { velocity_ = v; }
    // Moves the body to a world position at the next fixed step (this one inside FixedUpdate).
    void MovePosition(Vector3 position) { pendingMove_ = position; }

  private:
    friend class PhysicsSystem;
    bool isKinematic_ = false;
    bool useGravity_ = false;
    Vector3 velocity_;
    std::optional<Vector3> pendingMove_;
};

}  // namespace engine
