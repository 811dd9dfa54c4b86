/*
 * Defines the 3D vector that the rotation code works on, with its arithmetic as small inline
 * functions. It converts implicitly to and from Vector2, so mixed expressions compile: the left
 * operand decides the result, and a Vector2 on the left drops z. Operations work on copies, and
 * the compound assignments are written in terms of the plain operators, so each formula stands in
 * one place.
 */
#pragma once

#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

// A 3D vector or point; 2D code uses x and y and keeps z.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // The default z lets 2D code write two coordinates.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT(google-explicit-constructor)

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Enough for comparing lengths, without the square root: (3, 4, 0) gives 25 against a
    // magnitude of 5.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Unit vector of the same direction; zero for a (near) zero vector.
    Vector3 normalized() const {
        const float m = magnitude();
        // The threshold keeps a tiny length from blowing rounding noise up into a direction, and
        // zero from dividing by zero.
        return m > 1e-5f ? *this / m : zero();
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and zero when they are parallel. The order matters, as
    // swapping a and b flips the sign: right x up is forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // t clamped to 0..1.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Steps at most maxDelta along the straight line and returns target itself once it is within
    // reach.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
    // Unsigned angle in degrees (0..180).
    static float Angle(Vector3 from, Vector3 to);
    // Component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Shortens v to maxLength with its direction kept; shorter vectors come back unchanged.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // Approximate equality (squared distance below 1e-10).
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    // Defined through ==, so points less than 1e-5 apart do not count as different.
    bool operator!=(Vector3 o) const { return !(*this == o); }
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

}  // namespace engine
