/*
 * Runs fan lines through LineBurst under the m_shooting guard and calls FinishedShot when the
 * burst is over.
 */
#include "game/bullets/shots/SalvixNwayShot.h"

#include "engine/platform/Log.h"

void SalvixNwayShot::Shoot() {
    StartRoutine(ShotRoutine());
}

engine::Routine SalvixNwayShot::ShotRoutine() {
    if (m_bulletNum <= 0 || m_bulletSpeed <= 0.0f || m_wayNum <= 0) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed or WayNum is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    // The lambda reads m_centerAngle for each bullet, so re-aiming by SalvixNwayLockOnShot shows
    // in the lines still to come of the same burst.
    co_await LineBurst(m_bulletNum, m_wayNum, {m_nextLineDelay}, [this](int, int w, float offset) {
        SalvixBullet* b = TakeOwnBullet();
        if (b) FireStraight(b, m_bulletSpeed, FanAngle(w, m_centerAngle, m_wayNum, m_betweenAngle), offset);
        return b != nullptr;
    });
    FinishedShot();
}
