/*
 * Runs a volley as a coroutine that fires waves with a pause after each. Shoot starts it only if
 * CanShoot finds valid settings and no volley under way. Before every wave SetBulletNum picks the
 * size, spending waveSpecialLeft when the larger one comes up.
 */
#include "game/bullets/shots/SalvixFiaShot.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/core/Yielders.h"

void SalvixFiaShot::Init(IObject* unit, int index) {
    SalvixBulletPlayerShot::Init(unit, index);
    // The integer division drops the remainder: 10 bullets give 3 waves, and fewer than 3 give
    // none.
    m_totalWave = static_cast<float>(m_bulletNum / 3);
}

bool SalvixFiaShot::CanShoot() const {
    if (m_bulletNum <= 0 || m_bulletSpeed <= 0.0f) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed is not set.");
        return false;
    }
    return !m_shooting;
}

void SalvixFiaShot::Shoot() {
    if (CanShoot()) StartRoutine(ExecuteShoot());
}

SalvixBullet* SalvixFiaShot::GetBullet() {
    return TakeBullet(ShotRotation());
}

void SalvixFiaShot::SetBulletNum() {
    // Rounding makes a random value from 0.5 up to 1 count as a hit; once the allowance is spent,
    // the draw is skipped.
    if (waveSpecialLeft > 0 && std::lround(engine::Random::Value()) == 1) {
        --waveSpecialLeft;
        waveBulletNum = SPECIAL_WAVE_BULLET_NUM;
    } else {
        waveBulletNum = DEFAULT_WAVE_BULLET_NUM;
    }
}

engine::Routine SalvixFiaShot::ExecuteShoot() {
    m_shooting = true;
    // Refilled for each volley, since SetBulletNum counts it down.
    waveSpecialLeft = 1;
    for (int wave = 0; static_cast<float>(wave) < m_totalWave; ++wave) {
        SetBulletNum();
        for (int i = 0; i < waveBulletNum; ++i) {
            SalvixBullet* b = GetBullet();
            if (!b) {
                FinishedShot();
                co_return;
            }
            // Overwrites m_angle for every bullet, so a value set beforehand has no effect on the
            // launch.
            m_angle = engine::Random::Range(angleRangle.x, angleRangle.y);
            ShotBullet(b, m_bulletSpeed, m_angle, false, 100, nullptr, 0, false, 0, 0, 0);
        }
        // Also waits after the last wave, which holds off the next volley for one more delay.
        if (delayWave > 0.0f) co_await Yielders::Get(delayWave);
    }
    FinishedShot();
}
