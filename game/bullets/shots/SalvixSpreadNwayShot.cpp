/*
 * Fires the whole volley inside one Shoot call, with no routine: w counts the ways of the current
 * line, and the speed changes only when a line is full.
 */
#include "game/bullets/shots/SalvixSpreadNwayShot.h"

#include <cmath>

#include "engine/platform/Log.h"

void SalvixSpreadNwayShot::Shoot() {
    if (m_bulletNum <= 0 || m_bulletSpeed <= 0.0f || m_wayNum <= 0) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed or WayNum is not set.");
        return;
    }
    m_shooting = true;
    float speed = m_bulletSpeed;
    const float raise = std::fabs(m_diffSpeed);
    for (int i = 0, w = 0; i < m_bulletNum; ++i) {
        SalvixBullet* b = TakeOwnBullet();
        if (!b) break;
        FireStraight(b, speed, FanAngle(w, m_centerAngle, m_wayNum, m_betweenAngle), 0.0f);
        if (++w < m_wayNum) continue;
        w = 0;
        // With m_diffSpeed 0.5, a speed of 0.5 falls to 0 and is raised to 0.5 again.
        speed -= m_diffSpeed;
        while (speed <= 0.0f && raise > 0.0f) speed += raise;
    }
    m_shooting = false;
}
