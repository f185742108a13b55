/*
 * Turns raw 64-bit draws from the engine's generator into ranges, points and rotations. Every
 * method here advances that one generator, so a seeded run repeats only if the calls come in the
 * same order.
 */
#include "engine/math/random.h"

#include <cmath>

#include "engine/core/internals.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {
std::mt19937_64& Gen() {
    return EngineInternals::In().random;
}
// Uniform in [0, 1], both ends reachable.
double Unit() {
    // Keeps 53 bits, which a double holds exactly; dividing by the largest such value makes 1
    // reachable.
    return static_cast<double>(Gen()() >> 11) / static_cast<double>((1ull << 53) - 1);
}
}  // namespace

void Random::InitState(uint64_t seed) {
    Gen().seed(seed);
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Widening before the subtraction keeps a span such as INT_MIN to INT_MAX from overflowing
    // int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(a + static_cast<int64_t>(Gen()() % span));
}

float Random::Range(float a, float b) {
    return static_cast<float>(a + (b - a) * Unit());
}
float Random::Value() {
    return static_cast<float>(Unit());
}

Vector2 Random::InsideUnitCircle() {
    // The square root spreads points evenly by area; a plain radius would crowd them at the
    // centre.
    double r = std::sqrt(Unit()), t = Unit() * 2 * Mathf::PI;
    return {static_cast<float>(r * std::cos(t)), static_cast<float>(r * std::sin(t))};
}

Vector3 Random::OnUnitSphere() {
    // Equal slices of z cover equal areas of a sphere, so a uniform z gives no crowding at the
    // poles.
    double z = Unit() * 2 - 1, t = Unit() * 2 * Mathf::PI, r = std::sqrt(1 - z * z);
    return {static_cast<float>(r * std::cos(t)), static_cast<float>(r * std::sin(t)),
            static_cast<float>(z)};
}

Vector3 Random::InsideUnitSphere() {
    // Volume grows with the cube of the radius, hence the cube root.
    return OnUnitSphere() * static_cast<float>(std::cbrt(Unit()));
}

Quaternion Random::Rotation() {
    return Quaternion::Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f));
}

}  // namespace engine
