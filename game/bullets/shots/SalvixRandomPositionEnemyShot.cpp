/*
 * Fires one bullet for each entry of listPosition, in order, with random waits between them. Shoot
 * starts IShoot, which computes one start offset with OffsetPosition, adds it to each place and
 * passes the clock's offset to each launch. The number of bullets comes from the list; m_bulletNum
 * only has to be at least 1.
 */
#include "game/bullets/shots/SalvixRandomPositionEnemyShot.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/battle/ShotEffects.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/core/Yielders.h"

void SalvixRandomPositionEnemyShot::Init(IObject* unit, int index) {
    SalvixBaseEnemyShot::Init(unit, index);
}

void SalvixRandomPositionEnemyShot::Shoot() {
    StartRoutine(IShoot());
}

engine::Vector3 SalvixRandomPositionEnemyShot::OffsetPosition() const {
    // The extra 180 degrees turns the flight direction round. With m_angle 180, speed 4 and
    // m_pauseTime 0.5, a is a full turn and the length 2, so the bullet starts at (0, 2, 0) from
    // its place.
    const float a = (m_angle + 180.0f) * engine::Mathf::Deg2Rad;
    const float length = m_bulletSpeed * m_pauseTime;
    return {-std::sin(a) * length, std::cos(a) * length, 0.0f};
}

engine::Routine SalvixRandomPositionEnemyShot::IShoot() {
    co_await Yielders::Get(0.1f);
    if (m_bulletNum < 1 || m_bulletSpeed <= 0.0f) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    // Computed once for the volley, while speed and angle are read again at each launch, so
    // neither should change before the last bullet is out.
    const engine::Vector3 d = OffsetPosition();
    LineClock clock = StartClock();
    float wait = engine::Random::Range(timeBetween.x, timeBetween.y);
    for (std::size_t i = 0; i < listPosition.size(); ++i) {
        // The first bullet goes without a wait, so n places take at most n - 1 waits.
        if (i > 0 && wait > 0.0f) {
            co_await Yielders::Get(wait);
            LineWaited(clock, wait, false);
            wait = engine::Random::Range(timeBetween.x, timeBetween.y);
        }
        SalvixBullet* b = GetBullet(listPosition[i] + d, engine::Quaternion::identity(), false);
        // Without a bullet the whole volley ends, not just this place; the flag below is still
        // cleared.
        if (!b) break;
        b->damage = m_Damage;
        ShotBullet(b, m_bulletSpeed, m_angle, false, 100, nullptr, 0, false, 0, 0, clock.offset);
        AutoReleaseBullet(b);
        // The marker goes to the listed place itself, without the offset d.
        if (isShowArlet && !templateArlet.name().empty())
            ShotEffects::Spawn(templateArlet, listPosition[i], engine::Quaternion::identity());
    }
    m_shooting = false;
}
