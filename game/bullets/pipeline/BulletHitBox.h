#pragma once

#include "engine/math/Vector2.h"

// A bullet's hit box as authored on its template: full size and the offset of
// its centre from the bullet's position (the offset is not scaled).
struct BulletHitBox {
    engine::Vector2 size{0.0f, 0.0f};
    engine::Vector2 offset{0.0f, 0.0f};
};
