/*
 * Builds, blends and measures rotations and reads them back as Euler angles. Most builders end in
 * AngleAxis or in a normalised result. Slerp and RotateTowards both pass through SlerpUnclamped,
 * which picks the shorter arc.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    // An axis too short to normalise comes back as zero and has no direction to turn around.
    if (n.sqrMagnitude() == 0.0f) return identity();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    Quaternion qx = AngleAxis(xDeg, Vector3::right());
    Quaternion qy = AngleAxis(yDeg, Vector3::up());
    Quaternion qz = AngleAxis(zDeg, Vector3::forward());
    // The right factor acts first, so this product turns by z, then x, then y.
    return qy * qx * qz;
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    if (d <= -1.0f + 1e-6f) {
        // Opposite: turn half way around any axis perpendicular to a.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // When a lies along x, the cross product with right vanishes, so up serves instead.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // For unit vectors, (a x b, 1 + d) points along the half-angle quaternion, so normalising it
    // avoids trigonometry. From +x to +y it is (0, 0, 1, 1), a quarter turn around z.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosTheta = Dot(a, b);
    // q and -q are the same rotation; flipping one keeps the blend on the shorter arc.
    if (cosTheta < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    float wa, wb;
    if (cosTheta > 0.9995f) {
        // Nearly the same rotation: linear is exact enough and avoids 0/0.
        wa = 1.0f - t;
        wb = t;
    } else {
        float theta = std::acos(cosTheta);
        float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb)
        .normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t)
        .normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The dot product is the cosine of half the angle, hence the doubling below; fabs makes q and
    // -q measure as 0 degrees apart.
    float d = std::fabs(Dot(a.normalized(), b.normalized()));
    return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    // Equal rotations would make the division below 0/0.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float n = Dot(q, q);
    if (n == 0.0f) return identity();
    // Dividing by the squared length makes this a true inverse for quaternions that are not unit
    // length too.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    // This rotation matrix entry equals -sin(x); rounding can push it just past 1, where asin
    // gives NaN.
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        float m02 = 2.0f * (q.x * q.z + q.w * q.y);
        float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        float m10 = 2.0f * (q.x * q.y + q.w * q.z);
        float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: x is +-90; fold everything into y.
        float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    // atan2 and asin give negative angles too, so -90 reads back as 270.
    return {Mathf::WrapEuler(ex * Mathf::Rad2Deg), Mathf::WrapEuler(ey * Mathf::Rad2Deg),
            Mathf::WrapEuler(ez * Mathf::Rad2Deg)};
}

bool Quaternion::operator==(Quaternion o) const {
    return std::fabs(Dot(normalized(), o.normalized())) > 1.0f - 1e-6f;
}

}  // namespace engine
