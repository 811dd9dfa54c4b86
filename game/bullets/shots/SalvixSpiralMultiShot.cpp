/*
 * Fires a spiral of single bullets, one per arm in each step. Shoot starts ShotRoutine, which
 * checks the settings and lets LineBurst treat each step as a line, with m_betweenDelay as its
 * delay.
 */
#include "game/bullets/shots/SalvixSpiralMultiShot.h"

#include "engine/platform/Log.h"

void SalvixSpiralMultiShot::Shoot() {
    StartRoutine(ShotRoutine());
}

engine::Routine SalvixSpiralMultiShot::ShotRoutine() {
    if (m_bulletNum <= 0 || m_bulletSpeed <= 0.0f || m_spiralWayNum <= 0) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed or SpiralWayNum is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    co_await LineBurst(
        m_bulletNum, m_spiralWayNum, {m_betweenDelay}, [this](int step, int arm, float offset) {
            SalvixBullet* b = TakeOwnBullet();
            if (!b) return false;
            // With start 180, shift 5 and 4 arms, arm 3 of step 2 flies at 180 + 270 + 10 = 460,
            // which is left above 360.
            const float angle = m_startAngle +
                                360.0f / static_cast<float>(m_spiralWayNum) * static_cast<float>(arm) +
                                m_shiftAngle * static_cast<float>(step);
            FireStraight(b, m_bulletSpeed, angle, offset);
            return true;
        });
    FinishedShot();
}
