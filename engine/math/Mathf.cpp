/*
 * Wraps, interpolates and compares scalars and angles. Repeat is the base: PingPong and DeltaAngle
 * fold their input through it, and LerpAngle builds on DeltaAngle.
 */
#include "engine/math/Mathf.h"

namespace engine {

float Mathf::InverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

float Mathf::Repeat(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    // floor rounds down for negative t too, so -30 with length 360 wraps to 330.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 gives 3 - |4 - 3| = 2, on the way back.
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float a, float b) {
    float d = Repeat(b - a, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float Mathf::Wrap360(float degrees) {
    while (degrees < 0.0f) degrees += 360.0f;
    while (degrees > 360.0f) degrees -= 360.0f;
    return degrees;
}

float Mathf::WrapEuler(float degrees) {
    // fmod leaves a value inside (-360, 360) as it is.
    float d = degrees > -360.0f && degrees < 360.0f ? degrees : std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Values a hair below 360 print and compare as 360.
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}

float Mathf::AngleFromUp360(float fromX, float fromY, float toX, float toY) {
    float a = std::atan2(-(toX - fromX), toY - fromY) * Rad2Deg;
    return a < 0.0f ? a + 360.0f : a;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target prevents overshooting it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

bool Mathf::Approximately(float a, float b) {
    // The fixed floor lets values near zero match, where the relative bound shrinks to nothing.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-7f * 8.0f);
}

}  // namespace engine
