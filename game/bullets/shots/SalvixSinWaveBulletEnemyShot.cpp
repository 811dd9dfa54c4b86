/*
 * Fires enemy fans of weaving bullets, with an optional turn towards the player. Init stores the
 * owner and makes the finder; Shoot starts ShotRoutine, which gives LineBurst one callback to
 * launch a bullet and another to re-aim m_centerAngle.
 */
#include "game/bullets/shots/SalvixSinWaveBulletEnemyShot.h"

#include "engine/platform/Log.h"
#include "game/core/Yielders.h"

void SalvixSinWaveBulletEnemyShot::Init(IObject* unit, int index) {
    SalvixBaseEnemyShot::Init(unit, index);
    enemyController = unit;
    angleAnim = m_angleAnim;
    // Without m_aiming set by now there is no finder for the burst to aim with.
    findPlayer = m_aiming ? MakeFinder(typeFindPlayer) : nullptr;
}

void SalvixSinWaveBulletEnemyShot::Shoot() {
    StartRoutine(ShotRoutine());
}

engine::Routine SalvixSinWaveBulletEnemyShot::ShotRoutine() {
    co_await Yielders::Get(0.1f);
    temp_timeChange = m_timeStartChangeAngle;
    if (m_bulletNum < 1 || m_bulletSpeed <= 0.0f || m_wayNum < 1) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed or WayNum is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    // A snapshot for the whole burst. Re-aiming writes m_centerAngle, so without the parent angle
    // the new aim first shows in the next burst, which takes its own snapshot here.
    const float first = m_centerAngle;
    co_await LineBurst(
        m_bulletNum, m_wayNum, {m_nextLineDelay, m_isUseArrayDelay, &m_arrayDelay},
        [this, first](int, int w, float offset) {
            SalvixBullet* b = TakeMuzzleBullet(MuzzleRotation());
            if (!b) return false;
            // The parent branch reads m_centerAngle at each bullet and so picks up the new aim
            // within the burst.
            const float centre = isUseParentAngle ? ParentAngle(true, angleAnim, m_centerAngle) : first;
            ShotBullet(b, m_bulletSpeed, FanAngle(w, centre, m_wayNum, m_betweenAngle), false, 100, nullptr,
                       0, true, m_waveSpeed, m_waveRangeSize, offset);
            AutoReleaseBullet(b);
            return true;
        },
        [this] {
            if (m_aiming) AimAtPlayer(findPlayer.get(), m_centerAngle, 180.0f);
        });
    m_shooting = false;
}
