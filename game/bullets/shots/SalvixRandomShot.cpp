/*
 * Sprays m_bulletNum bullets at random speeds and angles, with random pauses. Shoot starts
 * ShotRoutine, which fills m_order with the indexes still to fire, then draws, fires and erases
 * one per turn until the list is empty or no bullet can be had.
 */
#include "game/bullets/shots/SalvixRandomShot.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/core/Yielders.h"

void SalvixRandomShot::Shoot() {
    StartRoutine(ShotRoutine());
}

engine::Routine SalvixRandomShot::ShotRoutine() {
    if (m_bulletNum <= 0 || m_randomSpeedMin <= 0.0f || m_randomSpeedMax <= 0.0f) {
        engine::LogWarning("Cannot shot because BulletNum or RandomSpeedMin or RandomSpeedMax is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    m_order.clear();
    for (int i = 0; i < m_bulletNum; ++i) m_order.push_back(i);
    while (!m_order.empty()) {
        const std::size_t r = engine::Random::Index(m_order.size());
        SalvixBullet* b = TakeOwnBullet();
        if (!b) break;
        const float speed = engine::Random::Range(m_randomSpeedMin, m_randomSpeedMax);
        // Worked out afresh for each bullet, so a centre changed during a pause steers the rest of
        // the spray. Centre 180 with size 90 gives 135 to 225.
        float lo = m_randomCenterAngle - m_randomRangeSize / 2.0f;
        float hi = m_randomCenterAngle + m_randomRangeSize / 2.0f;
        if (m_evenlyDistribute) EvenQuarter(m_order[r], m_bulletNum, lo, hi);
        FireStraight(b, speed, engine::Random::Range(lo, hi), 0.0f);
        // Erased only after firing, because EvenQuarter still needs m_order[r].
        m_order.erase(m_order.begin() + static_cast<std::ptrdiff_t>(r));
        // No wait follows the last bullet. A maximum of 0 or a negative minimum turns the waits
        // off, and the spray leaves in one go.
        if (!m_order.empty() && m_randomDelayMin >= 0.0f && m_randomDelayMax > 0.0f) {
            FiredShot();
            co_await Yielders::Get(engine::Random::Range(m_randomDelayMin, m_randomDelayMax));
        }
    }
    FinishedShot();
}
