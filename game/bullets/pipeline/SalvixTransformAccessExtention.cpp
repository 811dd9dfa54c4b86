/*
 * Reads and changes the z angle of a rotation, with the arithmetic done on quaternions. The
 * transform forms fetch the local rotation, work on that copy and, when changing it, store it
 * back.
 */
#include "game/bullets/pipeline/SalvixTransformAccessExtention.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/objects/Transform.h"

namespace {
// The comparison is exact, so even a tiny tilt takes the general Euler path.
bool AboutZOnly(const engine::Quaternion& q) {
    return q.x == 0.0f && q.y == 0.0f;
}
}  // namespace

float SalvixTransformAccessExtention::LocalEulerAngleZ(const engine::Quaternion& r) {
    if (!AboutZOnly(r)) return r.eulerAngles().z;
    // The formula below holds only for a quaternion of unit length.
    const engine::Quaternion q = r.normalized();
    // At 90 degrees, z and w are both about 0.7071, so this is atan2(1, 0), which gives 90.
    return engine::Mathf::WrapEuler(std::atan2(2.0f * (q.w * q.z), 1.0f - 2.0f * (q.z * q.z)) *
                                    engine::Mathf::Rad2Deg);
}

void SalvixTransformAccessExtention::SetLocalEulerAnglesZ(engine::Quaternion& r, float z) {
    if (!AboutZOnly(r)) {
        // As SetLocalEulerAngles stores it.
        const engine::Vector3 e = r.eulerAngles();
        r = engine::Quaternion::Euler({e.x, e.y, z});
        return;
    }
    // As SetLocalRotation stores it.
    const float half = z * engine::Mathf::Deg2Rad * 0.5f;
    r = engine::Quaternion(0.0f, 0.0f, std::sin(half), std::cos(half)).normalized();
}

void SalvixTransformAccessExtention::AddLocalEulerAnglesZ(engine::Quaternion& r, float dz) {
    // The sum may pass 360: 350 plus 20 gives the same rotation as 10.
    SetLocalEulerAnglesZ(r, LocalEulerAngleZ(r) + dz);
}

float SalvixTransformAccessExtention::LocalEulerAngleZ(const engine::Transform& t) {
    return LocalEulerAngleZ(t.localRotation());
}

void SalvixTransformAccessExtention::SetLocalEulerAnglesZ(engine::Transform& t, float z) {
    engine::Quaternion r = t.localRotation();
    SetLocalEulerAnglesZ(r, z);
    t.SetLocalPose(t.localPosition(), r);
}

void SalvixTransformAccessExtention::AddLocalEulerAnglesZ(engine::Transform& t, float dz) {
    SetLocalEulerAnglesZ(t, LocalEulerAngleZ(t) + dz);
}
