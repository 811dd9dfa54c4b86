#pragma once

#include <cmath>
#include <cstring>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/bullets/pipeline/SalvixTransformAccessExtention.h"

// The angle about z a bullet's rotation was last set to, kept beside the
// rotation it made. A turning bullet reads its angle back every step, and
// reading it from the rotation costs an arc tangent; while the rotation is
// bit for bit the one the angle made, the kept angle is the answer (the one
// read back differs from it only in the last bits).
struct BulletHeading {
    engine::Quaternion rotation;
    float z = 0.0f;
    bool valid = false;

    // The angle about z, 0..360.
    float Read(const engine::Quaternion& r) const {
        if (valid && std::memcmp(&r, &rotation, sizeof r) == 0) return z;
        return SalvixTransformAccessExtention::LocalEulerAngleZ(r);
    }
    // Replaces the angle about z, keeping the other two (as
    // SalvixTransformAccessExtention::SetLocalEulerAnglesZ does).
    void Write(engine::Quaternion& r, float angle) {
        const bool aboutZ = r.x == 0.0f && r.y == 0.0f;
        SalvixTransformAccessExtention::SetLocalEulerAnglesZ(r, angle);
        valid = aboutZ && std::isfinite(angle);
        if (!valid) return;
        rotation = r;
        z = engine::Mathf::WrapEuler(angle);
    }
    void Add(engine::Quaternion& r, float dz) { Write(r, Read(r) + dz); }
};
