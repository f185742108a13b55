// The world-space form of a collider that every physics test works on: a core (a point, a
// segment or an oriented box) grown by a radius, with the overlap, sweep and ray tests.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/vector.h"
#include "engine/physics/bounds.h"

namespace engine {

struct WorldShape {
    enum class Kind : uint8_t { Sphere, Capsule, Box };
    Kind kind = Kind::Sphere;
    Vector3 a;         // sphere and box: the centre; capsule: one end of the segment
    Vector3 b;         // capsule: the other end of the segment
    float radius = 0;  // sphere and capsule
    Vector3 axis[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};  // box, unit
    Vector3 half;  // box: half extents along axis[]

    Vector3 Center() const { return kind == Kind::Capsule ? (a + b) * 0.5f : a; }
    Bounds Aabb() const;
    WorldShape Translated(Vector3 v) const {
        WorldShape s = *this;
        s.a += v;
        s.b += v;
        return s;
    }

    // Whether two shapes share a point.
    static bool Overlap(const WorldShape& s, const WorldShape& o);
    // Whether this shape meets the ball of radius r around c.
    bool OverlapsSphere(Vector3 c, float r) const;
    // The first fraction in [0, 1] of the move at which `s`, moving by `move`, touches `o` at
    // rest; none when they stay apart over the whole move.
    static std::optional<float> SweepFirstContact(const WorldShape& s, Vector3 move,
                                                  const WorldShape& o);
    // A ray from `origin` along the unit `dir`, up to maxDistance; a ray that starts inside
    // the shape does not hit it.
    bool Raycast(Vector3 origin, Vector3 dir, float maxDistance, float& distance,
                 Vector3& normal) const;
};

}  // namespace engine
