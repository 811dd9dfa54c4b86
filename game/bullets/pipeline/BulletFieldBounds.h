#pragma once

#include <functional>

// The play field's bounds as the bullet passes use them: bullets beyond the
// bullet bounds (plus their own margins) leave; player bullets hit enemies
// only inside the damage zone (which has no lower limit for them).
struct BulletFieldBounds {
    float boundBulletL = 0.0f;
    float boundBulletR = 0.0f;
    float boundBulletT = 0.0f;
    float boundBulletD = 0.0f;
    float boundDamageL = 0.0f;
    float boundDamageR = 0.0f;
    float boundDamageT = 0.0f;

    // The bounds of a battle camera with orthographic half height h and the
    // given aspect ratio (w = h x aspect).
    static BulletFieldBounds FromCamera(float halfHeight, float aspect);
    // The battle scene's play field (ScenePlayController); without one, a
    // field without limits.
    static BulletFieldBounds FromScene();
};

// Where a pass reads the bounds each step (the battle scene's play field).
using BulletBoundsSource = std::function<BulletFieldBounds()>;
