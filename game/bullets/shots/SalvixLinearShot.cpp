/*
 * Fires a timed stream from one coroutine, guarded by m_shooting and closed by FinishedShot even
 * when no bullet could be taken.
 */
#include "game/bullets/shots/SalvixLinearShot.h"

#include "engine/platform/Log.h"
#include "game/core/Yielders.h"

void SalvixLinearShot::Shoot() {
    StartRoutine(ShotRoutine());
}

engine::Routine SalvixLinearShot::ShotRoutine() {
    if (m_bulletNum <= 0 || m_bulletSpeed <= 0.0f) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    // Set before the first wait, because SalvixLockOn tests it right after Shoot to decide whether
    // to start re-aiming.
    m_shooting = true;
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    LineClock clock = StartClock();
    for (int i = 0; i < m_bulletNum; ++i) {
        SalvixBullet* b = TakeOwnBullet();
        if (!b) break;
        FireStraight(b, m_bulletSpeed, m_angle, clock.offset);
        if (i + 1 < m_bulletNum && m_betweenDelay > 0.0f) {
            FiredShot();
            co_await Yielders::Get(m_betweenDelay);
            LineWaited(clock, m_betweenDelay);
        }
    }
    FinishedShot();
}
