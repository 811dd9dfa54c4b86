/*
 * Fires a ring within one call, asking the overridable Skip about each angle so that a subclass
 * can leave gaps without touching the loop.
 */
#include "game/bullets/shots/SalvixCircleShot.h"

#include "engine/platform/Log.h"

void SalvixCircleShot::Shoot() {
    FireRing();
}

void SalvixCircleShot::FireRing() {
    if (m_bulletNum <= 0 || m_bulletSpeed <= 0.0f) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed is not set.");
        return;
    }
    const float step = 360.0f / static_cast<float>(m_bulletNum);
    for (int i = 0; i < m_bulletNum; ++i) {
        const float angle = step * static_cast<float>(i);
        // Asked before a bullet is taken, so a gap costs the pool nothing.
        if (Skip(angle)) continue;
        SalvixBullet* b = TakeOwnBullet();
        if (!b) break;
        FireStraight(b, m_bulletSpeed, angle, 0.0f);
    }
    m_shooting = false;
}
