/*
 * Fires lines of several fans spaced round the circle, all turning together from line to line.
 * Shoot starts ShotRoutine, whose lambda splits the position LineBurst passes into an arm and a
 * place in its fan.
 */
#include "game/bullets/shots/SalvixSpiralMultiNwayShot.h"

#include "engine/platform/Log.h"

void SalvixSpiralMultiNwayShot::Shoot() {
    StartRoutine(ShotRoutine());
}

engine::Routine SalvixSpiralMultiNwayShot::ShotRoutine() {
    if (m_bulletNum <= 0 || m_bulletSpeed <= 0.0f || m_wayNum <= 0 || m_spiralWayNum <= 0) {
        engine::LogWarning(
            "Cannot shot because BulletNum or BulletSpeed or WayNum or SpiralWayNum is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    const int perLine = m_spiralWayNum * m_wayNum;
    co_await LineBurst(m_bulletNum, perLine, {m_nextLineDelay}, [this](int line, int pos, float offset) {
        SalvixBullet* b = TakeOwnBullet();
        if (!b) return false;
        const int arm = pos / m_wayNum;
        const float centre = m_startAngle +
                             360.0f / static_cast<float>(m_spiralWayNum) * static_cast<float>(arm) +
                             m_shiftAngle * static_cast<float>(line);
        FireStraight(b, m_bulletSpeed, FanAngle(pos % m_wayNum, centre, m_wayNum, m_betweenAngle), offset);
        return true;
    });
    FinishedShot();
}
