/*
 * Runs a timed mine: enabling shrinks the collision box to nothing, the step hook counts up to
 * timeDetonate, and detonation restores the box, halts the bullet and schedules its release.
 */
#include "game/bullets/shots/SalvixBulletVioletSub.h"

#include "engine/objects/Transform.h"
#include "game/battle/ShotEffects.h"
#include "game/bullets/pipeline/SalvixObjectPool.h"
#include "game/bullets/pipeline/SalvixTimer.h"

void SalvixBulletVioletSub::OnEnable() {
    SalvixBulletPlayer::OnEnable();
    if (!isInitialized) {
        // The full size must be saved before the box is zeroed below, and only once, since later
        // enables may find an altered box.
        initialBoundSize = boundObject.size;
        isPiercing = true;
        isInitialized = true;
    }
    timeDetonateCounter = 0.0f;
    boundObject.size = {0.0f, 0.0f};
}

void SalvixBulletVioletSub::UpdateDragon() {
    SalvixBulletPlayer::UpdateDragon();
    timeDetonateCounter += SalvixTimer::Instance()->deltaTime();
    if (timeDetonateCounter >= timeDetonate) Detonate();
}

void SalvixBulletVioletSub::Detonate() {
    boundObject.size = initialBoundSize;
    m_speed = 0.0f;
    ShotEffects::Spawn(fx, cachedTransform()->position(), cachedTransform()->rotation());
    StartRoutine(AutoRelease());
}

engine::Routine SalvixBulletVioletSub::AutoRelease() {
    // The fixed step gives the overlap pass a chance to see the restored box.
    co_await engine::WaitFixed();
    SalvixObjectPool::Instance()->ReleaseBullet(this, false);
}
