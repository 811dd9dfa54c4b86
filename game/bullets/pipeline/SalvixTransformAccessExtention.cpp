#include "game/bullets/pipeline/SalvixTransformAccessExtention.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/objects/Transform.h"

namespace {
bool AboutZOnly(const engine::Quaternion& q) {
    return q.x == 0.0f && q.y == 0.0f;
}
}  // namespace

float SalvixTransformAccessExtention::LocalEulerAngleZ(const engine::Transform& t) {
    const engine::Quaternion r = t.localRotation();
    if (!AboutZOnly(r)) return t.localEulerAngles().z;
    const engine::Quaternion q = r.normalized();
    return engine::Mathf::WrapEuler(std::atan2(2.0f * (q.w * q.z), 1.0f - 2.0f * (q.z * q.z)) *
                                    engine::Mathf::Rad2Deg);
}

void SalvixTransformAccessExtention::SetLocalEulerAnglesZ(engine::Transform& t, float z) {
    const engine::Quaternion r = t.localRotation();
    if (!AboutZOnly(r)) {
        engine::Vector3 e = t.localEulerAngles();
        t.SetLocalEulerAngles({e.x, e.y, z});
        return;
    }
    const float half = z * engine::Mathf::Deg2Rad * 0.5f;
    t.SetLocalRotation(engine::Quaternion(0.0f, 0.0f, std::sin(half), std::cos(half)));
}

void SalvixTransformAccessExtention::AddLocalEulerAnglesZ(engine::Transform& t, float dz) {
    SetLocalEulerAnglesZ(t, LocalEulerAngleZ(t) + dz);
}
