/*
 * Fires an enemy burst of fanned lines round one random centre angle. Shoot starts ShotRoutine,
 * which waits, checks the settings and then leaves the pacing of the lines to LineBurst; the
 * lambda takes, aims and launches one bullet per call. Init must run first, since it stores the
 * owner and, for homing shots, makes the finder that targetTrans uses.
 */
#include "game/bullets/shots/SalvixRandomNwayEnemyShot.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/core/Yielders.h"

void SalvixRandomNwayEnemyShot::Init(IObject* unit, int index) {
    SalvixBaseEnemyShot::Init(unit, index);
    enemyController = unit;
    angleAnim = m_angleAnim;
    // The finder is made only here, so isHomming has to be set before Init runs.
    findPlayer = isHomming ? MakeFinder(typeFindPlayer) : nullptr;
}

void SalvixRandomNwayEnemyShot::Shoot() {
    StartRoutine(ShotRoutine());
}

engine::Routine SalvixRandomNwayEnemyShot::ShotRoutine() {
    co_await Yielders::Get(0.1f);
    temp_timeChange = m_timeStartChangeAngle;
    if (m_bulletNum < 1 || m_bulletSpeed <= 0.0f || m_wayNum < 1) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed or WayNum is not set.");
        co_return;
    }
    // Tested after the opening wait, so of two overlapping calls the first to get here fires and
    // the other ends without a bullet.
    if (m_shooting) co_return;
    m_shooting = true;
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    const float half = m_randomRangeSize / 2.0f;
    // Drawn once and captured by value, so all lines share it. With centre 180 and range size 60,
    // half is 30 and the draw lies between 150 and 210.
    const float drawn = engine::Random::Range(m_randomCenterAngle - half, m_randomCenterAngle + half);
    co_await LineBurst(m_bulletNum, m_wayNum, {m_nextLineDelay, m_isUseArrayDelay, &m_arrayDelay},
                       [this, drawn](int, int w, float offset) {
                           SalvixBullet* b = TakeMuzzleBullet(MuzzleRotation());
                           if (!b) return false;
                           const float centre = ParentAngle(isUseParentAngle, angleAnim, drawn);
                           const float angle = FanAngle(w, centre, m_wayNum, m_betweenAngle);
                           if (isHomming)
                               ShotBullet(b, m_bulletSpeed, angle, true, m_timeHomming, targetTrans(),
                                          speedHomming, false, 0, 0, offset);
                           else
                               ShotBullet(b, m_bulletSpeed, angle, false, 100, nullptr, 0, false, 0, 0,
                                          offset);
                           AutoReleaseBullet(b);
                           return true;
                       });
    m_shooting = false;
}
