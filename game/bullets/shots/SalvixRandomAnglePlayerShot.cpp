/*
 * Launches player bullets at random angles, straight or homing. Shoot takes one of two ways: a
 * single bullet without delay is fired directly, and anything else goes through a coroutine
 * guarded by m_shooting. Both end in Launch, which sets the damage, draws the angle, looks for a
 * target and fires.
 */
#include "game/bullets/shots/SalvixRandomAnglePlayerShot.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/battle/IFindEnemy.h"
#include "game/battle/IObject.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/core/Yielders.h"

void SalvixRandomAnglePlayerShot::Init(IObject* unit, int index) {
    SalvixBulletPlayerShot::Init(unit, index);
    // The finder is built here alone, so isHomming has to be set before Init.
    if (isHomming) MakeFinder(findEnemy, typeFindEnemy);
}

void SalvixRandomAnglePlayerShot::Shoot() {
    if (m_bulletNum == 1 && m_delayFirstWave == 0.0f)
        SpawnBulletAndShoot();
    else
        StartRoutine(FireRoutine());
}

void SalvixRandomAnglePlayerShot::Launch(SalvixBullet* b) {
    b->damage = m_Damage;
    // m_angle keeps the drawn angle as it was before the turn by side.
    m_angle = engine::Random::Range(angleRangle.x, angleRangle.y);
    const float angle = TurnBySide(m_angle);
    // Looked up for each bullet as it leaves, so bullets of one volley can home on different
    // units. With no target found the bullet flies straight.
    IObject* t = isHomming ? FindTarget(findEnemy.get()) : nullptr;
    if (t)
        ShotBullet(b, m_bulletSpeed, angle, true, m_timeHomming, t->mTrans, speedHomming, false, 0, 0, 0);
    else
        ShotBullet(b, m_bulletSpeed, angle, false, 100, nullptr, 0, false, 0, 0, 0);
    AutoReleaseBullet(b);
}

void SalvixRandomAnglePlayerShot::SpawnBulletAndShoot() {
    // The one-shot sound plays even if no bullet can be had; the other choice waits until there is
    // one.
    if (isPlaySoundOneShot) PlayShotSound();
    SalvixBullet* b = TakeBullet(ShotRotation());
    if (!b) return;
    if (!isPlaySoundOneShot) PlayShotSound();
    Launch(b);
}

engine::Routine SalvixRandomAnglePlayerShot::FireRoutine() {
    if (m_bulletNum < 1 || m_bulletSpeed <= 0.0f) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    if (isPlaySoundOneShot) PlayShotSound();
    for (int i = 0; i < m_bulletNum; ++i) {
        if (i > 0 && m_betweenDelay > 0.0f) {
            FiredShot();
            co_await Yielders::Get(m_betweenDelay);
        }
        // Read again for each bullet, so a shot that moves during the volley fires from where it
        // is now.
        const engine::Vector3 at = selfRoot ? cachedTransform()->position() : MuzzlePosition();
        SalvixBullet* b = Bound() ? GetBullet(at, ShotRotation(), false) : nullptr;
        if (!isPlaySoundOneShot) PlayShotSound();
        if (!b) break;
        Launch(b);
    }
    // Covers the bullets since the last wait: three bullets with a delay between them give three
    // FiredShot calls, and without a delay just this one.
    FiredShot();
    FinishedShot();
}
