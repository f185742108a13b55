// Rotations as unit quaternions on glm, with the engine's conventions: left-handed, y up,
// Euler angles in degrees applied z, then x, then y.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rotation whose forward (+z) is `forward` and whose up leans towards `up`;
    // a zero forward answers identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion q);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    static float Angle(Quaternion a, Quaternion b);
    static float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    bool operator==(Quaternion o) const;
};

// The products, the inverse and the normal form are asked for in every transform step: defined
// here so that they inline, with glm's arithmetic as it stands.
inline Quaternion Quaternion::Inverse(Quaternion q) {
    const glm::quat r = glm::inverse(glm::quat(q.w, q.x, q.y, q.z));
    return {r.x, r.y, r.z, r.w};
}
inline Quaternion Quaternion::Normalized() const {
    const glm::quat r = glm::normalize(glm::quat(w, x, y, z));
    return {r.x, r.y, r.z, r.w};
}
inline Quaternion Quaternion::operator*(Quaternion o) const {
    const glm::quat r = glm::quat(w, x, y, z) * glm::quat(o.w, o.x, o.y, o.z);
    return {r.x, r.y, r.z, r.w};
}
inline Vector3 Quaternion::operator*(Vector3 v) const {
    const glm::vec3 r = glm::quat(w, x, y, z) * glm::vec3(v.x, v.y, v.z);
    return {r.x, r.y, r.z};
}

std::ostream& operator<<(std::ostream& os, Quaternion q);

}  // namespace engine
