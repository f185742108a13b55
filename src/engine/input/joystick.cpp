/*
 * Reads the injected axes as a stick and, each Update, turns and moves the bound transform by it.
 */
#include "engine/input/joystick.h"

#include "engine/core/transform.h"
#include "engine/input/follow_camera.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/time/time.h"

namespace engine {

Vector2 Joystick::Stick() const {
    if (!visible_ || !IsActiveAndEnabled()) return Vector2::Zero();
    Vector2 s(Input::GetAxis(kHorizontal), Input::GetAxis(kVertical));
    float m = s.Magnitude();
    // Only long deflections are scaled: (1, 1) becomes about (0.71, 0.71), while (0.3, 0.4) stays.
    return m > 1 ? s / m : s;
}

float Joystick::GetAxis(std::string_view name) const {
    if (name == kHorizontal) return Stick().x;
    if (name == kVertical) return Stick().y;
    return 0;
}

void Joystick::InitCamera() {
    if (FollowCamera* c = camera_.Get()) c->Reinitialise();
}

void Joystick::Update() {
    Transform* t = bound_.Get();
    Vector2 s = Stick();
    // A centred stick gives no direction to face, so the last rotation is kept.
    if (!t || (s.x == 0 && s.y == 0)) return;
    Vector3 dir = Quaternion::Euler(0, addedRotation_, 0) * Vector3(s.x, 0, s.y);
    t->SetRotation(Quaternion::LookRotation(dir));
    // dir keeps the stick's length: half deflection at speed 5 moves 2.5 units per second.
    t->SetPosition(t->Position() + dir * (speed_ * Time::DeltaTime()));
}

}  // namespace engine
