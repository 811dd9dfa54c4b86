/*
 * Launches a single homing bullet from a coroutine. m_bulletNum only has to be at least 1; a
 * higher count fires no more. The finder built in Init is asked for a target after the first
 * delay, so the choice reflects the field at launch.
 */
#include "game/bullets/shots/SalvixHommingEnemyShot.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Log.h"
#include "game/battle/IObject.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/core/Yielders.h"

void SalvixHommingEnemyShot::Init(IObject* unit, int index) {
    SalvixBaseEnemyShot::Init(unit, index);
    enemyController = unit;
    findPlayer = MakeFinder(typeFindPlayer);
}

void SalvixHommingEnemyShot::Shoot() {
    StartRoutine(ShotRoutine());
}

engine::Routine SalvixHommingEnemyShot::ShotRoutine() {
    if (m_bulletNum < 1 || m_bulletSpeed <= 0.0f) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    // Set before the delay, so a second Shoot during the wait is refused.
    m_shooting = true;
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    if (SalvixBullet* b = TakeMuzzleBullet(MuzzleRotation())) {
        engine::Transform* target = FindTarget(findPlayer.get());
        if (!target) {
            b->gameObject()->SetActive(false);  // back to the pool unfired
        } else {
            // Left and right are judged from the unit's own position, with the muzzle transform
            // standing in when there is no unit or transform.
            const float ownX = enemyController && enemyController->mTrans
                                   ? enemyController->mTrans->position().x
                                   : m_TransShoot->position().x;
            // With m_angle 30 the bullet leaves at 120 for a target on the left and at 60
            // otherwise; an equal x counts as not left.
            const float angle = target->position().x < ownX ? 90.0f + m_angle : 90.0f - m_angle;
            ShotBullet(b, m_bulletSpeed, angle, true, m_timeHomming, target, 240, false, 0, 0, 0);
            AutoReleaseBullet(b);
        }
    }
    m_shooting = false;
}
