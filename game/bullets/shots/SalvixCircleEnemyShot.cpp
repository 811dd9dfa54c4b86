/*
 * Spawns its ring within a single call, taking, launching and handing over each bullet to auto
 * release before the next one, so an empty pool cuts the ring short but leaves what already flew.
 */
#include "game/bullets/shots/SalvixCircleEnemyShot.h"

#include "engine/platform/Log.h"

void SalvixCircleEnemyShot::Init(IObject* unit, int index) {
    SalvixBaseEnemyShot::Init(unit, index);
    enemyController = unit;
}

void SalvixCircleEnemyShot::Shoot() {
    if (m_bulletNum < 1 || m_bulletSpeed <= 0.0f) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed is not set.");
        return;
    }
    m_shooting = true;
    const float step = 360.0f / static_cast<float>(m_bulletNum);
    for (int i = 0; i < m_bulletNum; ++i) {
        // The step still counts skipped indices: with 8 bullets it is 45 degrees, and indices 2 to
        // 5 leave at 90, 135, 180 and 225 plus m_angle.
        if (isBreak2TopBullet && (i == 0 || i == 1 || i == 6 || i == 7)) continue;
        SalvixBullet* b = TakeMuzzleBullet(MuzzleRotation());
        if (!b) break;
        ShotBullet(b, m_bulletSpeed, step * static_cast<float>(i) + m_angle, false, 100, nullptr, 0, false, 0,
                   0, 0);
        AutoReleaseBullet(b);
    }
    m_shooting = false;
}
