#include "game/bullets/shots/SalvixLinearPlayerShot.h"

#include "engine/platform/Log.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/core/Yielders.h"

void SalvixLinearPlayerShot::Shoot() {
    if (m_bulletNum == 1 && m_delayFirstWave == 0.0f)
        SpawnBulletAndShoot();
    else
        StartRoutine(FireRoutine());
}

void SalvixLinearPlayerShot::SpawnBulletAndShoot() {
    PlayShotSound();
    SalvixBullet* b = TakeBullet(ShotRotation());
    if (!b) return;
    ShotBullet(b, m_bulletSpeed, TurnBySide(m_angle), false, 100, nullptr, 0, false, 0, 0, 0);
    AutoReleaseBullet(b);
}

engine::Routine SalvixLinearPlayerShot::FireRoutine() {
    if (m_bulletNum <= 0) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    for (int i = 0; i < m_bulletNum; ++i) {
        if (i > 0 && m_betweenDelay > 0.0f) co_await Yielders::Get(m_betweenDelay);
        if (!Bound()) break;
        SpawnBulletAndShoot();
    }
    m_shooting = false;
}
