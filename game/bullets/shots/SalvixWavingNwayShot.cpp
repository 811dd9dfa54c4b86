/*
 * Fires fan lines whose centre swings with SalvixTimer's frame count: Shoot starts ShotRoutine,
 * which refuses to overlap a running volley and hands LineBurst a callback that places each
 * bullet.
 */
#include "game/bullets/shots/SalvixWavingNwayShot.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "game/bullets/pipeline/SalvixTimer.h"

void SalvixWavingNwayShot::Shoot() {
    StartRoutine(ShotRoutine());
}

engine::Routine SalvixWavingNwayShot::ShotRoutine() {
    if (m_bulletNum <= 0 || m_bulletSpeed <= 0.0f || m_wayNum <= 0) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed or WayNum is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    co_await LineBurst(m_bulletNum, m_wayNum, {m_nextLineDelay}, [this](int, int w, float offset) {
        SalvixBullet* b = TakeOwnBullet();
        if (!b) return false;
        tmp_angle = m_waveCenterAngle;
        if (isRotatitonFollowObj) tmp_angle += cachedTransform()->eulerAngles().z;
        const float frames = SalvixTimer::Instance()->frameCount();
        // At frame 20 with the defaults the sine is sin(1), about 0.84, so the centre stands near
        // 180 + 16.8 degrees.
        const float centre = tmp_angle + m_waveRangeSize * 0.5f * std::sin(frames * m_waveSpeed / 100.0f);
        FireStraight(b, m_bulletSpeed, FanAngle(w, centre, m_wayNum, m_betweenAngle), offset);
        return true;
    });
    FinishedShot();
}
