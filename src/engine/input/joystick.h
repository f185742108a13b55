// The on-screen stick that moves the captain: two axes, "Horizontal" and "Vertical", bound to
// a transform that it turns and moves, and the follow camera that watches that transform.
//
// Semantics:
// - The stick is where the finger holds it. Headless, the finger is the injected input axes of
//   the same names (`Input::SetAxis("Horizontal", x)`, effective from the next frame and held
//   until changed); the stick reads them clamped to the unit circle.
// - `GetAxis` answers the stick's axes, and 0 while the joystick is hidden, disabled or in an
//   inactive object: a hidden stick cannot be touched. It reads the same all through a frame.
// - Each Update with the stick off centre, the bound transform turns at once to face the move
//   direction and moves along it by speed x deflection x game delta (so it stands still while
//   game time is stopped). The move direction is the stick's (x, y) laid on the world x-z plane
//   and turned by the added rotation (degrees about the world up axis), so movement stays
//   screen-relative when the camera is turned.
#pragma once

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"

namespace engine {

class FollowCamera;

class Joystick : public Behaviour {
  public:
    static constexpr std::string_view kHorizontal = "Horizontal";
    static constexpr std::string_view kVertical = "Vertical";

    // "Horizontal" or "Vertical"; any other name answers 0.
    float GetAxis(std::string_view name) const;
    Vector2 Stick() const;

    bool Visible() const { return visible_; }
    void Show() { visible_ = true; }
    void Hide() { visible_ = false; }

    // The transform that both axes turn and move; none: the stick moves nothing.
    Transform* BoundTransform() const { return bound_.Get(); }
    void SetBoundTransform(Transform* t) { bound_ = Ref<Transform>(t); }
    float TurnMoveSpeed() const { return speed_; }
    void SetTurnMoveSpeed(float unitsPerSecond) { speed_ = unitsPerSecond; }
    float AddedRotation() const { return addedRotation_; }
    void SetAddedRotation(float degrees) { addedRotation_ = degrees; }

    FollowCamera* Camera() const { return camera_.Get(); }
    void SetCamera(FollowCamera* camera) { camera_ = Ref<FollowCamera>(camera); }
    // Re-initialises the camera placement at once (target and offset as now set).
    void InitCamera();

  protected:
    void Update() override;

  private:
    bool visible_ = true;
    Ref<Transform> bound_;
    float speed_ = 5;
    float addedRotation_ = 0;
    Ref<FollowCamera> camera_;
};

}  // namespace engine
