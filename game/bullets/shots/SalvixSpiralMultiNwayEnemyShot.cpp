/*
 * Fires enemy lines made of several fans spread round the circle, each fan turned further than the
 * one before. Shoot starts ShotRoutine, and LineBurst calls the lambda with a line number and a
 * position in the line, from which it derives the fan, the place in it and the angle.
 */
#include "game/bullets/shots/SalvixSpiralMultiNwayEnemyShot.h"

#include "engine/platform/Log.h"
#include "game/core/Yielders.h"

void SalvixSpiralMultiNwayEnemyShot::Init(IObject* unit, int index) {
    SalvixBaseEnemyShot::Init(unit, index);
    enemyController = unit;
    angleAnim = m_angleAnim;
}

void SalvixSpiralMultiNwayEnemyShot::Shoot() {
    StartRoutine(ShotRoutine());
}

engine::Routine SalvixSpiralMultiNwayEnemyShot::ShotRoutine() {
    co_await Yielders::Get(0.1f);
    temp_timeChange = m_timeStartChangeAngle;
    if (m_bulletNum < 1 || m_bulletSpeed <= 0.0f || m_wayNum < 1 || m_spiralWayNum < 1) {
        engine::LogWarning(
            "Cannot shot because BulletNum or BulletSpeed or WayNum or SpiralWayNum is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    co_await LineBurst(
        m_bulletNum, m_spiralWayNum * m_wayNum, {m_nextLineDelay, m_isUseArrayDelay, &m_arrayDelay},
        [this](int line, int pos, float offset) {
            SalvixBullet* b = TakeMuzzleBullet(MuzzleRotation());
            if (!b) return false;
            const int g = pos / m_wayNum;
            const int groups = line * m_spiralWayNum + g;  // groups fired before this one
            const float base = ParentAngle(isUseParentAngle, angleAnim, m_startAngle) +
                               360.0f / static_cast<float>(m_spiralWayNum) * static_cast<float>(g) +
                               m_shiftAngle * static_cast<float>(groups);
            ShotBullet(b, m_bulletSpeed, FanAngle(pos % m_wayNum, base, m_wayNum, m_betweenAngle), false, 100,
                       nullptr, 0, false, 0, 0, offset);
            AutoReleaseBullet(b);
            return true;
        });
    m_shooting = false;
}
