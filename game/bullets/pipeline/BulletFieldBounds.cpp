#include "game/bullets/pipeline/BulletFieldBounds.h"

BulletFieldBounds BulletFieldBounds::FromCamera(float halfHeight, float aspect) {
    const float h = halfHeight;
    const float w = h * aspect;
    BulletFieldBounds b;
    b.boundBulletL = -(w + 0.6f);
    b.boundBulletR = w + 0.6f;
    b.boundBulletT = h + 0.3f;
    b.boundBulletD = -(h + 0.3f);
    b.boundDamageL = -(w + 0.2f);
    b.boundDamageR = w + 0.2f;
    b.boundDamageT = h - 0.2f;
    return b;
}
