/*
 * Remembers the starting x and releases the bullet once it is behind it: from x = 3, side 0 goes
 * at 2.9 and side 1 at 3.1.
 */
#include "game/bullets/shots/SalvixBulletGon.h"

#include "game/bullets/pipeline/SalvixObjectPool.h"

void SalvixBulletGon::Init(engine::GameObject* shooter, std::int32_t side) {
    SalvixBulletPlayer::Init(shooter, side);
    x = cachedTransform()->position().x;
}

void SalvixBulletGon::UpdateDragon() {
    SalvixBulletPlayer::UpdateDragon();
    const float now = cachedTransform()->position().x;
    if ((idGroup == 0 && now < x) || (idGroup == 1 && now > x))
        SalvixObjectPool::Instance()->ReleaseBullet(this, false);
}
