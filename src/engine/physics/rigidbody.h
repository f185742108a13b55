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
    void SetIsKinematic(bool k) {
        const bool was = Busy();
        isKinematic_ = k;
        Changed(was);
    }
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool g) {
        const bool was = Busy();
        useGravity_ = g;
        Changed(was);
    }
    Vector3 Velocity() const { return velocity_; }
    void SetVelocity(Vector3 v) {
        const bool was = Busy();
        velocity_ = v;
        Changed(was);
    }
    // Moves the body to a world position at the next fixed step (this one inside FixedUpdate).
    void MovePosition(Vector3 position) {
        const bool was = Busy();
        pendingMove_ = position;
        Changed(was);
    }

  private:
    friend class PhysicsSystem;
    // Whether the next fixed step moves the body: the physics passes over the bodies only
    // while one is (a crowd of enemies stands on bodies that never move by themselves).
    bool Busy() const {
        return pendingMove_ || (!isKinematic_ && (useGravity_ || velocity_.SqrMagnitude() > 0));
    }
    void Changed(bool wasBusy);
    bool isKinematic_ = false;
    bool useGravity_ = false;
    Vector3 velocity_;
    std::optional<Vector3> pendingMove_;
};

}  // namespace engine
