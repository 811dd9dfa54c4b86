/*
 * Fires a burst of holed rings from a coroutine. Init prepares the finder, ShotRoutine settles the
 * hole's centre, and LineBurst then calls back for each position and after each ring. Both
 * callbacks share m_holeCenterAngle, so a centre moved after one ring shapes the next.
 */
#include "game/bullets/shots/SalvixHoleCircleEnemyShot.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/bullets/pipeline/SalvixUtil.h"
#include "game/core/Yielders.h"

void SalvixHoleCircleEnemyShot::Init(IObject* unit, int index) {
    SalvixBaseEnemyShot::Init(unit, index);
    enemyController = unit;
    // m_aiming must be set before Init, or no finder exists for the burst to aim with.
    findPlayer = m_aiming ? MakeFinder(typeFindPlayer) : nullptr;
}

void SalvixHoleCircleEnemyShot::Shoot() {
    StartRoutine(ShotRoutine());
}

engine::Routine SalvixHoleCircleEnemyShot::ShotRoutine() {
    co_await Yielders::Get(0.1f);
    temp_timeChange = m_timeStartChangeAngle;
    if (m_bulletNum < 1 || m_bulletSpeed <= 0.0f || m_wayNum < 1) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed or WayNum is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    if (m_aiming) AimAtPlayer(findPlayer.get(), m_holeCenterAngle, 180.0f);
    // Normalised after aiming, so that an aimed centre and an authored one both reach InsideHole
    // in the same range.
    m_holeCenterAngle = SalvixUtil::Get360Angle(m_holeCenterAngle);
    const float step = 360.0f / static_cast<float>(m_wayNum);
    co_await LineBurst(
        m_bulletNum, m_wayNum, {m_nextLineDelay, m_isUseArrayDelay, &m_arrayDelay},
        [this, step](int, int j, float offset) {
            const float a = step * static_cast<float>(j);
            // Returning true without a bullet passes over the position, while false reports an
            // empty pool. With m_wayNum 24 the step is 15 degrees, so a 20 degree hole about 180
            // drops only j = 12.
            if (InsideHole(a, m_holeCenterAngle, m_holeSize)) return true;
            SalvixBullet* b = TakeMuzzleBullet(MuzzleRotation());
            if (!b) return false;
            ShotBullet(b, m_bulletSpeed, a, false, 100, nullptr, 0, false, 0, 0, offset);
            AutoReleaseBullet(b);
            return true;
        },
        [this] {
            if (m_randomAngle)
                m_holeCenterAngle =
                    SalvixUtil::Get360Angle(static_cast<float>(engine::Random::Range(0, 360)));
        });
    m_shooting = false;
}
