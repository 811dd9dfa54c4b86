/*
 * Fires m_bulletNum bullets one at a time through LineBurst, bullet i at m_startAngle + i *
 * m_shiftAngle, so with the defaults bullet 3 leaves at 195 degrees; a call while m_shooting is
 * set ends at once.
 */
#include "game/bullets/shots/SalvixSpiralShot.h"

#include "engine/platform/Log.h"

void SalvixSpiralShot::Shoot() {
    StartRoutine(ShotRoutine());
}

engine::Routine SalvixSpiralShot::ShotRoutine() {
    if (m_bulletNum <= 0 || m_bulletSpeed <= 0.0f) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    co_await LineBurst(m_bulletNum, 1, {m_betweenDelay}, [this](int i, int, float offset) {
        SalvixBullet* b = TakeOwnBullet();
        if (b) FireStraight(b, m_bulletSpeed, m_startAngle + m_shiftAngle * static_cast<float>(i), offset);
        return b != nullptr;
    });
    FinishedShot();
}
