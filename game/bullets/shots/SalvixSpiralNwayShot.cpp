/*
 * Fires fans whose centre turns by a fixed angle per line. Shoot starts ShotRoutine, which checks
 * the settings and m_shooting before LineBurst begins to call the lambda.
 */
#include "game/bullets/shots/SalvixSpiralNwayShot.h"

#include "engine/platform/Log.h"

void SalvixSpiralNwayShot::Shoot() {
    StartRoutine(ShotRoutine());
}

engine::Routine SalvixSpiralNwayShot::ShotRoutine() {
    if (m_bulletNum <= 0 || m_bulletSpeed <= 0.0f || m_wayNum <= 0) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed or WayNum is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    co_await LineBurst(m_bulletNum, m_wayNum, {m_nextLineDelay}, [this](int line, int w, float offset) {
        SalvixBullet* b = TakeOwnBullet();
        if (!b) return false;
        const float centre = m_startAngle + m_shiftAngle * static_cast<float>(line);
        FireStraight(b, m_bulletSpeed, FanAngle(w, centre, m_wayNum, m_betweenAngle), offset);
        return true;
    });
    FinishedShot();
}
