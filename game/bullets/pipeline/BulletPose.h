#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// A bullet's local position and rotation, as its transform holds them; the
// movement job steps a copy and writes it back to the transform once.
struct BulletPose {
    engine::Vector3 position;
    engine::Quaternion rotation;
};
