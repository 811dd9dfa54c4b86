/*
 * Fires a spiral whose bullets scatter in angle and speed. Shoot checks the settings before it
 * starts ShotRoutine, which does not check them again; the routine fires one bullet per arm, then
 * moves on a step and pauses.
 */
#include "game/bullets/shots/SalvixRandomSpiralShot.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/core/Yielders.h"

void SalvixRandomSpiralShot::Shoot() {
    if (m_bulletNum <= 0 || m_randomSpeedMin <= 0.0f || m_randomSpeedMax <= 0.0f) {
        engine::LogWarning("Cannot shot because BulletNum or RandomSpeedMin or RandomSpeedMax is not set.");
        return;
    }
    StartRoutine(ShotRoutine(1));
}

engine::Routine SalvixRandomSpiralShot::ShotRoutine(int arms) {
    if (m_shooting) co_return;
    m_shooting = true;
    // The caller must pass at least 1 for arms, or this divides by zero.
    const float armStep = 360.0f / static_cast<float>(arms);
    for (int i = 0, arm = 0, step = 0; i < m_bulletNum; ++i) {
        SalvixBullet* b = TakeOwnBullet();
        if (!b) break;
        // With start 180, shift 5 and 4 arms, arm 1 of step 2 gets 180 + 90 + 10 = 280; a range
        // size of 30 then scatters it between 265 and 295.
        const float base =
            m_startAngle + armStep * static_cast<float>(arm) + m_shiftAngle * static_cast<float>(step);
        const float half = m_randomRangeSize / 2.0f;
        const float speed = engine::Random::Range(m_randomSpeedMin, m_randomSpeedMax);
        FireStraight(b, speed, engine::Random::Range(base - half, base + half), 0.0f);
        // The step advances and the pause comes only after a full round of arms; the last bullet
        // is followed by neither.
        if (++arm < arms || i + 1 >= m_bulletNum) continue;
        arm = 0;
        ++step;
        if (m_randomDelayMin >= 0.0f && m_randomDelayMax > 0.0f) {
            FiredShot();
            co_await Yielders::Get(engine::Random::Range(m_randomDelayMin, m_randomDelayMax));
        }
    }
    FinishedShot();
}
