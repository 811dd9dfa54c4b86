#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Scalar helpers shared by the math types.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1e-6f;

    static float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
    static int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
    static float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
    // a + (b - a) * t with t clamped to 0..1.
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where v lies between a and b, clamped to 0..1 (0 when a == b).
    static float InverseLerp(float a, float b, float v);
    // Interpolates angles in degrees along the shortest way.
    static float LerpAngle(float a, float b, float t);
    // Moves current toward target by at most maxDelta.
    static float MoveTowards(float current, float target, float maxDelta);
    // Shortest signed difference b - a in degrees, in (-180, 180].
    static float DeltaAngle(float a, float b);
    // Adds 360 while the angle is negative, then takes 360 off while it is
    // above 360 (so 360 itself stays).
    static float Wrap360(float degrees);
    // Into [0, 360) as Euler angles read back: values a hair below 360 fold to 0.
    static float WrapEuler(float degrees);
    // Direction from `from` to `to` in the x-y plane, degrees counter-clockwise
    // from +y (90 = -x, 270 = +x), in [0, 360); 0 for equal points.
    static float AngleFromUp360(float fromX, float fromY, float toX, float toY);
    // t wrapped into [0, length).
    static float Repeat(float t, float length);
    // t bouncing between 0 and length.
    static float PingPong(float t, float length);
    // True when a and b differ by less than a relative epsilon.
    static bool Approximately(float a, float b);
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    static int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
};

}  // namespace engine
