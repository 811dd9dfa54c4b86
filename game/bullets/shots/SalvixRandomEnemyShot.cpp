/*
 * Scatters an enemy's bullets with random speed, angle and pauses. Init builds a player finder
 * when aiming or homing needs one, and Shoot starts the coroutine that fills m_order with the
 * bullet indexes and fires until the list is empty. That list is a member shared between volleys,
 * so m_shooting must be held while it is in use.
 */
#include "game/bullets/shots/SalvixRandomEnemyShot.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/core/Yielders.h"

void SalvixRandomEnemyShot::Init(IObject* unit, int index) {
    SalvixBaseEnemyShot::Init(unit, index);
    enemyController = unit;
    // m_aiming and isHomming have to be set before Init, since no finder is built later.
    findPlayer = (m_aiming || isHomming) ? MakeFinder(typeFindPlayer) : nullptr;
}

void SalvixRandomEnemyShot::Shoot() {
    StartRoutine(ShotRoutine());
}

void SalvixRandomEnemyShot::AimTarget() {
    AimAtPlayer(findPlayer.get(), m_randomCenterAngle, 90.0f);
}

engine::Routine SalvixRandomEnemyShot::ShotRoutine() {
    temp_timeChange = m_timeStartChangeAngle;
    if (m_bulletNum < 1 || m_randomSpeedMin <= 0.0f || m_randomSpeedMax <= 0.0f) {
        engine::LogWarning("Cannot shot because BulletNum or RandomSpeedMin or RandomSpeedMax is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    // Cleared first because a volley that ran out of bullets leaves its unfired indexes behind.
    m_order.clear();
    for (int i = 0; i < m_bulletNum; ++i) m_order.push_back(i);
    if (isUseSound && isPlaySoundOneShot) PlayShotSound();
    while (!m_order.empty()) {
        const std::size_t r = engine::Random::Index(m_order.size());
        SalvixBullet* b = TakeMuzzleBullet(SpawnRotation());
        if (!b) break;
        // Repeated for each bullet, and placed before lo and hi because both are derived from
        // m_randomCenterAngle.
        if (m_aiming) AimTarget();
        const float speed = engine::Random::Range(m_randomSpeedMin, m_randomSpeedMax);
        float lo = m_randomCenterAngle - m_randomRangeSize / 2.0f;
        float hi = m_randomCenterAngle + m_randomRangeSize / 2.0f;
        // Given the drawn index rather than the firing order, so the spread does not depend on
        // which bullet leaves first.
        if (m_evenlyDistribute) EvenQuarter(m_order[r], m_bulletNum, lo, hi);
        const float angle = engine::Random::Range(lo, hi);
        if (isUseSound && !isPlaySoundOneShot) PlayShotSound();
        if (isHomming)
            ShotBullet(b, speed, angle, true, m_timeHomming, targetTrans(), m_speedHomming, false, 0, 0, 0);
        else
            ShotBullet(b, speed, angle, false, 100, nullptr, 0, false, 0, 0, 0);
        AutoReleaseBullet(b);
        // There is no wait between drawing r and erasing it, so r still points at the fired index,
        // and each index is used at most once.
        m_order.erase(m_order.begin() + static_cast<std::ptrdiff_t>(r));
        // No wait follows the last bullet, and an m_randomDelayMax of 0 lets the whole scatter
        // leave in one go.
        if (!m_order.empty() && m_randomDelayMin >= 0.0f && m_randomDelayMax > 0.0f) {
            co_await Yielders::Get(engine::Random::Range(m_randomDelayMin, m_randomDelayMax));
            ChangeAngleBookkeeping();
        }
    }
    m_shooting = false;
}
