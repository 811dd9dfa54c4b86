/*
 * Sends bullets along m_angle turned by the side, either at once or from a timed coroutine. Both
 * ways end in SpawnBulletAndShoot, which asks for the sound, takes one bullet, launches it and
 * hands it to auto-release. Only the coroutine uses the m_shooting guard and the muzzle effect.
 */
#include "game/bullets/shots/SalvixLinearPlayerShot.h"

#include "engine/objects/Transform.h"
#include "engine/platform/Log.h"
#include "game/battle/ShotEffects.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/pipeline/SalvixTransformExtention.h"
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

void SalvixLinearPlayerShot::ShowEffectShoot() {
    if (!Bound()) return;
    engine::GameObject* fx =
        ShotEffects::Spawn(objEffectShoot, MuzzlePosition(), engine::Quaternion::identity());
    if (!fx) return;
    engine::Transform* t = fx->transform();
    // A pooled copy keeps the parent of its last use.
    engine::Transform* parent = isEffectShootFollowPosAttack ? m_TransShoot : nullptr;
    if (t->parent() != parent) t->SetParent(parent, true);
    SalvixTransformExtention::SetEulerAnglesZ(t, TurnBySide(m_angle));
}

engine::Routine SalvixLinearPlayerShot::FireRoutine() {
    if (m_bulletNum <= 0) {
        engine::LogWarning("Cannot shot because BulletNum or BulletSpeed is not set.");
        co_return;
    }
    if (m_shooting) co_return;
    m_shooting = true;
    if (isUseEffectShoot && isEffectShootDelayFirstWave) ShowEffectShoot();
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    if (isUseEffectShoot && !isEffectShootDelayFirstWave) ShowEffectShoot();
    for (int i = 0; i < m_bulletNum; ++i) {
        // The wait comes before every bullet but the first: three bullets with a first delay of
        // 0.5 and 0.1 between them leave at about 0.5, 0.6 and 0.7 seconds.
        if (i > 0 && m_betweenDelay > 0.0f) co_await Yielders::Get(m_betweenDelay);
        // Tested again after the wait, since the binding can change meanwhile; break still reaches
        // the guard reset.
        if (!Bound()) break;
        SpawnBulletAndShoot();
    }
    m_shooting = false;
}
