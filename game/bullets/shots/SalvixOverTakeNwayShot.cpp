/*
 * Fires fans whose speed and direction shift with the line number. Shoot starts a coroutine that
 * checks the settings, raises m_shooting and lets LineBurst pace the lines, calling the lambda for
 * one bullet at a time. FinishedShot closes the volley.
 */
#include "game/bullets/shots/SalvixOverTakeNwayShot.h"

#include "engine/platform/Log.h"

void SalvixOverTakeNwayShot::Shoot() {
    StartRoutine(ShotRoutine());
}

engine::Routine SalvixOverTakeNwayShot::ShotRoutine() {
    if (m_bulletNum <= 0 || m_bulletSpeed <= 0.0f || m_wayNum <= 0) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed or WayNum is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    co_await LineBurst(m_bulletNum, m_wayNum, {m_nextLineDelay}, [this](int line, int w, float offset) {
        SalvixBullet* b = TakeOwnBullet();
        if (!b) return false;
        const float n = static_cast<float>(line);
        const float angle = FanAngle(w, m_centerAngle, m_wayNum, m_betweenAngle) + m_shiftAngle * n;
        FireStraight(b, m_bulletSpeed + m_diffSpeed * n, angle, offset);
        return true;
    });
    FinishedShot();
}
