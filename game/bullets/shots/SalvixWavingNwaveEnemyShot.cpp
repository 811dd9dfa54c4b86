/*
 * Plays the enemy's swinging fan: Init picks the player finder, Shoot starts ShotRoutine, and the
 * routine aims if asked and then lets LineBurst call back for each bullet. The swing follows the
 * frame count of the shared SalvixTimer, not the age of the volley, so volleys started at
 * different times carry on one swing.
 */
#include "game/bullets/shots/SalvixWavingNwaveEnemyShot.h"

#include <cmath>

#include "engine/objects/Transform.h"
#include "engine/platform/Log.h"
#include "game/bullets/pipeline/SalvixTimer.h"
#include "game/core/Yielders.h"

void SalvixWavingNwaveEnemyShot::Init(IObject* unit, int index) {
    SalvixBaseEnemyShot::Init(unit, index);
    enemyController = unit;
    findPlayer = m_aiming ? MakeFinder(typeFindPlayer) : nullptr;
}

void SalvixWavingNwaveEnemyShot::Shoot() {
    StartRoutine(ShotRoutine());
}

engine::Routine SalvixWavingNwaveEnemyShot::ShotRoutine() {
    co_await Yielders::Get(0.1f);
    temp_timeChange = m_timeStartChangeAngle;
    if (m_bulletNum < 1 || m_bulletSpeed <= 0.0f || m_wayNum < 1) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed or WayNum is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    // Called once per volley, after the first-wave delay, and not again for each line.
    if (m_aiming) AimAtPlayer(findPlayer.get(), m_waveCenterAngle, 180.0f);
    co_await LineBurst(m_bulletNum, m_wayNum, {m_nextLineDelay, m_isUseArrayDelay, &m_arrayDelay},
                       [this](int, int w, float offset) {
                           SalvixBullet* b = TakeMuzzleBullet(MuzzleRotation());
                           if (!b) return false;
                           tmp_angle = m_waveCenterAngle;
                           if (isRotatitonFollowObj && m_TransShoot)
                               tmp_angle += m_TransShoot->eulerAngles().z;
                           const float frames = SalvixTimer::Instance()->frameCount();
                           // At frame 10 with the default speed 5 the sine is sin(0.5), about
                           // 0.479, so a range of 40 turns the centre by about 9.6 degrees.
                           const float base =
                               tmp_angle + m_waveRangeSize / 2.0f * std::sin(frames * m_waveSpeed / 100.0f);
                           ShotBullet(b, m_bulletSpeed, FanAngle(w, base, m_wayNum, m_betweenAngle), false,
                                      100, nullptr, 0, false, 0, 0, offset);
                           AutoReleaseBullet(b);
                           return true;
                       });
    m_shooting = false;
}
