/*
 * Fires a boss's bullets one by one at random angles with random pauses. Shoot starts a coroutine
 * that checks the settings, holds m_shooting for the whole stream and clears it at the end, also
 * when no bullet can be had.
 */
#include "game/bullets/shots/SalvixRandomAngleBossShot.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/core/Yielders.h"

void SalvixRandomAngleBossShot::Init(IObject* unit, int index) {
    SalvixBaseEnemyShot::Init(unit, index);
    enemyController = unit;
}

void SalvixRandomAngleBossShot::Shoot() {
    StartRoutine(ShotRoutine());
}

engine::Routine SalvixRandomAngleBossShot::ShotRoutine() {
    if (m_bulletNum < 1 || m_bulletSpeed <= 0.0f) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    for (int i = 0; i < m_bulletNum; ++i) {
        // A wait is drawn for the first bullet too but not served, so it leaves at once after the
        // first delay.
        const float wait = engine::Random::Range(0.0f, m_betweenDelay);
        if (wait > 0.0f && i > 0) co_await Yielders::Get(wait);
        SalvixBullet* b = TakeMuzzleBullet(MuzzleRotation());
        if (!b) break;
        // An angleRangle of -30 to 30 gives angles from 150 to 210; m_angle keeps the latest one.
        m_angle = engine::Random::Range(angleRangle.x, angleRangle.y) + 180.0f;
        ShotBullet(b, m_bulletSpeed, m_angle, false, 100, nullptr, 0, false, 0, 0, 0);
        AutoReleaseBullet(b);
    }
    m_shooting = false;
}
