// Vectors and colours of the engine: left-handed, y up, plain floats with value semantics.
#pragma once

#include <cmath>
#include <ostream>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Skips the square root, which is enough for comparing lengths or testing for zero.
    float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const;

    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    // There is no guard for s = 0, which yields infinities or NaN; Normalized checks the length
    // before it divides.
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Equal within the engine's vector tolerance.
    bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }

    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // maxDelta is the greatest distance covered in one call, not a speed.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
    // Unsigned, from 0 to 180 degrees; it goes through the Vector3 version by way of the implicit
    // conversion.
    static float Angle(Vector2 from, Vector2 to);
};
inline Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

// A position or direction in three floats. Operators return new values, and only the compound
// assignments and Normalize change the object itself.
struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Deliberately not explicit: a Vector2 can be passed wherever a Vector3 is expected and lands
    // on the plane z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    // Unit vector; a vector too short to normalise answers zero.
    Vector3 Normalized() const;
    // A vector too short to normalise becomes zero here, so code that needs a direction must still
    // check for it.
    void Normalize() { *this = Normalized(); }

    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // Equal within the engine's vector tolerance of 1e-5.
    bool operator==(Vector3 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    // Any index other than 0 or 1 reads z, with no range check, and the result is a copy that
    // cannot be assigned through.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Swapping the operands negates the result, and parallel or zero inputs give zero, which
    // LookRotation uses to detect a forward that lies along up.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Multiplies component by component, unlike Dot, which sums the products into one number.
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // With t outside 0 to 1 this runs past the ends: from 0 to 10 on an axis, t = 1.5 gives 15,
    // where Lerp stops at 10.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
    // Angle in degrees between two directions, 0 when either is zero.
    static float Angle(Vector3 from, Vector3 to);
    // Signed angle in degrees about an axis.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // The part of v along onNormal, which need not be unit length; a near-zero onNormal answers
    // zero.
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    // What is left of v once its part along planeNormal is removed: (3, 4, 0) with normal (0, 1,
    // 0) gives (3, 0, 0).
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    // Only shortens, keeping the direction; a vector already within maxLength comes back
    // unchanged.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    // Works per component, so the result may equal neither input: (1, 5, 0) and (2, 3, 0) give (1,
    // 3, 0).
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    // velocity is state that belongs to the caller: keep one per smoothed value and pass the same
    // one each step. The default maxSpeed sets no limit.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = INFINITY);
};
inline Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
};

// Four float channels, opaque white by default. Nothing here clamps them to 0 to 1, so arithmetic
// can leave that range.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    // Black with zero alpha, so blending from it towards an opaque colour changes the colour
    // channels as well as the alpha.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Clamps t and blends alpha along with the colour channels.
    static Color Lerp(Color a, Color b, float t);
    bool operator==(Color o) const;
};

std::ostream& operator<<(std::ostream& os, Vector2 v);
std::ostream& operator<<(std::ostream& os, Vector3 v);
std::ostream& operator<<(std::ostream& os, Color c);

}  // namespace engine
