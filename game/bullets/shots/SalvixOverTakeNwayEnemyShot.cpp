/*
 * Fires an enemy's fans line after line, each line with its own speed and turn. Init prepares the
 * player finder and the animation angle, and Shoot starts the coroutine that aims and then hands
 * LineBurst a lambda firing one bullet per call. LineBurst does the pacing, while m_shooting stays
 * up for the whole burst and turns away a Shoot made meanwhile.
 */
#include "game/bullets/shots/SalvixOverTakeNwayEnemyShot.h"

#include "engine/platform/Log.h"
#include "game/core/Yielders.h"

void SalvixOverTakeNwayEnemyShot::Init(IObject* unit, int index) {
    SalvixBaseEnemyShot::Init(unit, index);
    enemyController = unit;
    angleAnim = m_angleAnim;
    // A finder is built here for aimed shots alone, so m_AimShot has to be set before Init.
    findPlayer = m_AimShot ? MakeFinder(typeFindPlayer) : nullptr;
}

void SalvixOverTakeNwayEnemyShot::Shoot() {
    StartRoutine(ShotRoutine());
}

engine::Routine SalvixOverTakeNwayEnemyShot::ShotRoutine() {
    co_await Yielders::Get(0.1f);
    temp_timeChange = m_timeStartChangeAngle;
    if (m_bulletNum < 1 || m_bulletSpeed <= 0.0f || m_wayNum < 1) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed or WayNum is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    // Aiming comes after both delays and once per volley, not once per line.
    if (m_AimShot) AimAtPlayer(findPlayer.get(), m_centerAngle, 180.0f);
    co_await LineBurst(m_bulletNum, m_wayNum, {m_nextLineDelay, m_isUseArrayDelay, &m_arrayDelay},
                       [this](int line, int w, float offset) {
                           SalvixBullet* b = TakeMuzzleBullet(MuzzleRotation());
                           if (!b) return false;
                           const float n = static_cast<float>(line);
                           const float centre = ParentAngle(isUseParentAngle, angleAnim, m_centerAngle);
                           const float angle =
                               FanAngle(w, centre, m_wayNum, m_betweenAngle) + m_shiftAngle * n;
                           ShotBullet(b, m_bulletSpeed + m_diffSpeed * n, angle, false, 100, nullptr, 0,
                                      false, 0, 0, offset);
                           AutoReleaseBullet(b);
                           return true;
                       });
    m_shooting = false;
}
