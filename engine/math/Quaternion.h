#pragma once

#include <cmath>

#include "engine/math/Vector3.h"

namespace engine {

// A rotation. Euler angles are degrees applied z first, then x, then y
// (a 2D rotation is z alone; positive z turns counter-clockwise).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // Rotation from Euler degrees (z, then x, then y).
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Rotation of angle degrees around axis (normalised here).
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rotation that turns from onto to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Spherical interpolation along the shortest arc; t clamped to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation; t clamped to 0..1.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Rotates from toward to by at most maxDegrees.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    static Quaternion Inverse(Quaternion q);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between the two rotations.
    static float Angle(Quaternion a, Quaternion b);

    // Euler degrees, each in [0, 360), such that Euler(result) == *this.
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees) { *this = Euler(degrees); }
    // Inline: the bullet step turns every bullet with these each frame.
    Quaternion normalized() const {
        const float n = std::sqrt(Dot(*this, *this));
        if (n < 1e-12f) return identity();
        return {x / n, y / n, z / n, w / n};
    }

    // Composition: (a * b) rotates by b first, then by a.
    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Rotates a vector: v + 2w(u x v) + 2u x (u x v), u = vector part.
    Vector3 operator*(Vector3 v) const {
        const Vector3 u(x, y, z);
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // Same rotation (q and -q count as equal), within a small tolerance.
    bool operator==(Quaternion o) const;
    bool operator!=(Quaternion o) const { return !(*this == o); }
};

}  // namespace engine
