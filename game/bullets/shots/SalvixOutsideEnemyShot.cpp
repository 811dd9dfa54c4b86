/*
 * Scatters enemy bullets one by one over random points of a rectangle. Shoot starts a coroutine
 * that checks the settings, raises m_shooting, serves the first delay and then alternates waits
 * with bullets. A Shoot that arrives while m_shooting is up ends without firing, so the flag has
 * to come down again at the end of the loop.
 */
#include "game/bullets/shots/SalvixOutsideEnemyShot.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/core/Yielders.h"

void SalvixOutsideEnemyShot::Init(IObject* unit, int index) {
    SalvixBaseEnemyShot::Init(unit, index);
}

void SalvixOutsideEnemyShot::Shoot() {
    StartRoutine(IShoot());
}

engine::Routine SalvixOutsideEnemyShot::IShoot() {
    co_await Yielders::Get(0.1f);
    if (m_bulletNum < 1 || m_bulletSpeed <= 0.0f) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    LineClock clock = StartClock();
    // Drawn ahead of the loop but served before the second bullet, so the first one appears at
    // once and no wait follows the last.
    float wait = engine::Random::Range(timeBetween.x, timeBetween.y);
    for (int i = 0; i < m_bulletNum; ++i) {
        if (i > 0 && wait > 0.0f) {
            co_await Yielders::Get(wait);
            LineWaited(clock, wait, false);
            wait = engine::Random::Range(timeBetween.x, timeBetween.y);
        }
        const engine::Vector3 at{engine::Random::Range(RangeX.x, RangeX.y),
                                 engine::Random::Range(RangeY.x, RangeY.y), 0.0f};
        SalvixBullet* b = GetBullet(at, engine::Quaternion::identity(), false);
        // Leaves the loop rather than the coroutine, so m_shooting is still cleared below.
        if (!b) break;
        b->damage = m_Damage;
        ShotBullet(b, m_bulletSpeed, m_angle, false, 100, nullptr, 0, false, 0, 0, clock.offset);
        AutoReleaseBullet(b);
    }
    m_shooting = false;
}
