/*
 * Implements the Vector3 operations that clamp their input or need an angle. Lerp limits t and
 * leaves the blend to LerpUnclamped.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"

namespace engine {

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float dist = d.magnitude();
    // The zero test keeps d / dist from being 0/0 when maxDelta is negative.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    // Comparing squares spares the square root for vectors already short enough.
    float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) return v * (maxLength / std::sqrt(sq));
    return v;
}

}  // namespace engine
