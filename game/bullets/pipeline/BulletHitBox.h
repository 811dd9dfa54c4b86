#pragma once

#include "engine/math/Vector2.h"

// A bullet's hit box: full size and the offset of its centre from the
// bullet's position (the offset is not scaled). Kept by value in the bullet,
// so the overlap job reads it without another lookup.
struct BulletHitBox {
    engine::Vector2 size{0.0f, 0.0f};
    engine::Vector2 offset{0.0f, 0.0f};
};
