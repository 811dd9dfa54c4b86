/*
 * Replaces the usual strike with a nested shot bound to this bullet's transform at Init.
 */
#include "game/bullets/shots/SalvixBulletV.h"

#include "game/bullets/pipeline/SalvixObjectPool.h"
#include "game/bullets/shots/NestedShot.h"

void SalvixBulletV::Init(engine::GameObject* shooter, std::int32_t side) {
    SalvixBulletPlayer::Init(shooter, side);
    NestedShot::Bind(salvix, playerController.get(), 0, cachedTransform());
}

void SalvixBulletV::OnColliderWithEnemy(IObject* /*unit*/) {
    // Fired before the release, while this bullet still marks the point of contact.
    NestedShot::Fire(salvix, playerController.get());
    SalvixObjectPool::Instance()->ReleaseBullet(this, false);
}
