/*
 * Fires a burst as one coroutine shared by the plain and the lock-on stream. The m_shooting guard
 * lets one burst run at a time and is released on the way out even when no bullet could be taken.
 * A LineClock follows the planned delays, and its offset goes with every bullet.
 */
#include "game/bullets/shots/SalvixLinearEnemyShot.h"

#include "engine/platform/Log.h"
#include "game/core/Yielders.h"

void SalvixLinearEnemyShot::Init(IObject* unit, int index) {
    SalvixBaseEnemyShot::Init(unit, index);
    enemyController = unit;
    angleAnim = m_angleAnim;
}

void SalvixLinearEnemyShot::Shoot() {
    StartRoutine(ShotRoutine(false));
}

engine::Routine SalvixLinearEnemyShot::ShotRoutine(bool lockOn) {
    if (lockOn) co_await Yielders::Get(0.1f);
    temp_timeChange = m_timeStartChangeAngle;
    // Only the lock-on stream refuses a speed of zero or less; the plain one accepts it.
    if (m_bulletNum < 1 || (lockOn && m_bulletSpeed <= 0.0f)) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    if (isUseSound && isPlaySoundOneShot) PlayShotSound();
    LineClock clock = StartClock();
    for (int i = 0; i < m_bulletNum; ++i) {
        if (i > 0) {
            const float delay = LineDelay(m_isUseArrayDelay, m_arrayDelay, clock.listPos, m_betweenDelay);
            if (delay > 0.0f) {
                co_await Yielders::Get(delay);
                if (m_isUseArrayDelay) clock.listPos = NextListPos(m_arrayDelay, clock.listPos);
                LineWaited(clock, delay);
            }
        }
        float angle = m_angle;
        if (!lockOn) angle = ParentAngle(isUseParentAngle, angleAnim, m_angle);
        engine::Quaternion rotation = engine::Quaternion::identity();
        if (isUseParentRotate && m_TransShoot)
            rotation = lockOn ? m_TransShoot->rotation() : m_TransShoot->localRotation();
        SalvixBullet* b = TakeMuzzleBullet(rotation);
        if (!b) break;
        // angle was copied before AimTarget ran, so m_angle is read again; without this the bullet
        // would leave along the previous aim.
        if (lockOn) {
            AimTarget();
            angle = m_angle;
        }
        if (isUseSound && !isPlaySoundOneShot) PlayShotSound();
        ShotBullet(b, m_bulletSpeed, angle, false, 100, nullptr, 0, false, 0, 0, clock.offset);
        AutoReleaseBullet(b);
    }
    m_shooting = false;
}
