// The one seedable random source of the engine.
#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

class Random {
  public:
    static void InitState(uint64_t seed);
    // Integer in [a, b); an empty range answers a.
    static int Range(int a, int b);
    // Decimal in [a, b], both ends included.
    static float Range(float a, float b);
    // Decimal in [0, 1].
    static float Value();
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    static Quaternion Rotation();
};

}  // namespace engine
