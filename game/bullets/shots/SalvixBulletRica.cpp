/*
 * Turns first contact into a short-lived explosion: the bullet stops, its collision box is
 * enlarged, the touched unit takes damage and a routine releases the bullet.
 */
#include "game/bullets/shots/SalvixBulletRica.h"

#include "engine/objects/Transform.h"
#include "game/battle/IObject.h"
#include "game/battle/PoolObjectManager.h"
#include "game/battle/ShotEffects.h"
#include "game/bullets/pipeline/SalvixObjectPool.h"

void SalvixBulletRica::OnEnable() {
    SalvixBulletPlayer::OnEnable();
    if (!isInitialized) {
        initialBoundSize = boundObject.size;
        isPiercing = true;
        isInitialized = true;
    }
    // The explosion enlarges this box, so each reuse restores the size saved at the first enable.
    boundObject.size = initialBoundSize;
}

void SalvixBulletRica::OnCollider(IObject* unit) {
    if (!unit) return;
    // The size is computed from the saved one, not the current one, so repeated contacts do not
    // compound: a 1 by 1 box with multiplier 3 stays 3 by 3.
    boundObject.size = {initialBoundSize.x * ExplosionSizeMultiplier,
                        initialBoundSize.y * ExplosionSizeMultiplier};
    m_speed = 0.0f;
    ShotEffects::Spawn(fx, cachedTransform()->position(), cachedTransform()->rotation());
    const engine::Vector3 at = unit->transform()->position();
    PoolObjectManager::Spawn(&PoolObjectManager::effHitEnemy, {at.x, at.y, -1});
    cacheObjectColliders.push_back(unit->gameObject()->GetInstanceID());
    TakeDamageEnemy(unit);
    StartRoutine(AutoRelease());
}

engine::Routine SalvixBulletRica::AutoRelease() {
    // Waiting fixed steps keeps the enlarged box in play long enough to catch other units before
    // the release.
    co_await engine::WaitFixed();
    co_await engine::WaitFixed();
    SalvixObjectPool::Instance()->ReleaseBullet(this, false);
}
