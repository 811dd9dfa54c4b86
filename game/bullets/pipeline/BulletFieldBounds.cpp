/*
 * Fills the limits the bullet passes test against, either from an orthographic camera's half
 * extents or by copying the battle scene's own fields.
 */
#include "game/bullets/pipeline/BulletFieldBounds.h"

#include <limits>

#include "game/battle/ScenePlayController.h"

BulletFieldBounds BulletFieldBounds::FromCamera(float halfHeight, float aspect) {
    const float h = halfHeight;
    const float w = h * aspect;
    BulletFieldBounds b;
    // With halfHeight 5 and aspect 0.5, w is 2.5: the bullet limits become x ±3.1 and y ±5.3, the
    // damage limits x ±2.7 and y 4.8.
    b.boundBulletL = -(w + 0.6f);
    b.boundBulletR = w + 0.6f;
    b.boundBulletT = h + 0.3f;
    b.boundBulletD = -(h + 0.3f);
    b.boundDamageL = -(w + 0.2f);
    b.boundDamageR = w + 0.2f;
    b.boundDamageT = h - 0.2f;
    return b;
}

BulletFieldBounds BulletFieldBounds::FromScene() {
    BulletFieldBounds b;
    ScenePlayController* scene = ScenePlayController::Instance();
    if (!scene) {
        constexpr float inf = std::numeric_limits<float>::infinity();
        // The struct's zero defaults would shrink the field to a point; infinities put every
        // finite position inside.
        b.boundBulletL = b.boundDamageL = b.boundBulletD = -inf;
        b.boundBulletR = b.boundDamageR = b.boundBulletT = b.boundDamageT = inf;
        return b;
    }
    b.boundBulletL = scene->boundBulletL;
    b.boundBulletR = scene->boundBulletR;
    b.boundBulletT = scene->boundBulletT;
    b.boundBulletD = scene->boundBulletD;
    b.boundDamageL = scene->boundDamageL;
    b.boundDamageR = scene->boundDamageR;
    b.boundDamageT = scene->boundDamageT;
    return b;
}
