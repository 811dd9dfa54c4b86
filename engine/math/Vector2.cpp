/*
 * Implements the Vector2 operations that need clamping, square roots or trigonometry. Angles are
 * in degrees and counter-clockwise positive, and near-zero lengths are caught before they reach a
 * division.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

Vector2 Vector2::normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d = target - current;
    float dist = d.magnitude();
    // A target within reach is returned exactly; the zero test also covers a negative maxDelta,
    // where d / dist would be 0/0.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos gives NaN.
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The 2D cross product gives the side: +x to +y is positive, so 90. Opposite vectors give
    // +180.
    float sign = (from.x * to.y - from.y * to.x) >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
}

float Vector2::AngleFromUp(Vector2 v) {
    // Negating x makes (-1, 0) come out as 90.
    return std::atan2(-v.x, v.y) * Mathf::Rad2Deg;
}

Vector2 Vector2::FromAngleFromUp(float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r)};
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) return v * (maxLength / std::sqrt(sq));
    return v;
}

}  // namespace engine
