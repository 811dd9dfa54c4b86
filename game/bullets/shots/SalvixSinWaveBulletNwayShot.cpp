/*
 * Fires fans of weaving bullets from a fixed or a moving origin. Shoot settles the origin before
 * it starts ShotRoutine, whose lambda takes, places and launches each bullet as LineBurst calls
 * for it.
 */
#include "game/bullets/shots/SalvixSinWaveBulletNwayShot.h"

#include "engine/platform/Log.h"
#include "game/bullets/pipeline/SalvixBullet.h"

void SalvixSinWaveBulletNwayShot::Shoot() {
    if (!isUsePosParent) {
        const engine::Vector3 p = cachedTransform()->position();
        // Only x and y come from the transform; pos.z keeps the value it was given.
        pos = {p.x, p.y, pos.z};
    }
    StartRoutine(ShotRoutine());
}

engine::Routine SalvixSinWaveBulletNwayShot::ShotRoutine() {
    if (m_bulletNum <= 0 || m_bulletSpeed <= 0.0f || m_wayNum <= 0) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed or WayNum is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    co_await LineBurst(m_bulletNum, m_wayNum, {m_nextLineDelay}, [this](int, int w, float offset) {
        // With isUsePosParent the place is read at each bullet, so later lines follow a moving
        // shooter. The rotation is read live in both cases.
        const engine::Vector3 at = isUsePosParent ? cachedTransform()->position() : pos;
        SalvixBullet* b = GetBullet(at, cachedTransform()->rotation(), false);
        if (!b) return false;
        b->damage = m_Damage;
        ShotBullet(b, m_bulletSpeed, FanAngle(w, m_centerAngle, m_wayNum, m_betweenAngle), false, 100,
                   nullptr, 0, true, m_waveSpeed, m_waveRangeSize, offset);
        AutoReleaseBullet(b);
        return true;
    });
    FinishedShot();
}
