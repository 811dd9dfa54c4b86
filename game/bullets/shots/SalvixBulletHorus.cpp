/*
 * Runs a delayed burst for a bullet: Init binds the nested shot to the bullet's own transform and
 * starts the Shoot routine, which waits, fires and releases. Shoot is static and takes the base
 * bullet type, so other carriers can run it.
 */
#include "game/bullets/shots/SalvixBulletHorus.h"

#include "game/bullets/pipeline/SalvixObjectPool.h"
#include "game/bullets/shots/NestedShot.h"
#include "game/core/Yielders.h"

void SalvixBulletHorus::Init(engine::GameObject* shooter, std::int32_t side) {
    SalvixBulletPlayer::Init(shooter, side);
    NestedShot::Bind(salvix, playerController.get(), 0, cachedTransform());
    StartRoutine(Shoot(this, salvix, timeRandomShot));
}

engine::Routine SalvixBulletHorus::Shoot(SalvixBulletPlayer* bullet, SalvixBulletPlayerShot* shot,
                                         float delay) {
    if (delay > 0.0f) co_await Yielders::Get(delay);
    NestedShot::Fire(shot, bullet->playerController.get());
    // The release comes last because the nested shot fires from this bullet's transform.
    SalvixObjectPool::Instance()->ReleaseBullet(bullet, false);
}
