/*
 * Fires in two steps that share temp_angle: Shoot aims and launches the bullet without damage,
 * then ShootReal waits and launches the real one. Init must run first to build the finder. If no
 * aiming bullet is available, ShootReal is not started.
 */
#include "game/bullets/shots/SalvixNinaShot.h"

#include "engine/objects/Transform.h"
#include "game/battle/AbsPlayerMusicController.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/pipeline/SalvixUtil.h"
#include "game/core/Yielders.h"

void SalvixNinaShot::Init(IObject* unit, int index) {
    SalvixBulletPlayerShot::Init(unit, index);
    InitAlgorithmFindEnemy();
    temp_angle = m_angle;
}

void SalvixNinaShot::InitAlgorithmFindEnemy() {
    if (playerController)
        MakeFinder(findEnemy, typeFindEnemy);
    else
        findEnemy.reset();
}

// The result goes to temp_angle so that m_angle keeps its configured value for the fallback.
void SalvixNinaShot::AimTarget() {
    IObject* target = FindTarget(findEnemy.get());
    if (target && target->mTrans)
        temp_angle = SalvixUtil::GetAngleFromTwoPosition(MuzzlePosition(), target->mTrans->position(),
                                                         SalvixUtil::AXIS::X_AND_Y);
    else
        temp_angle = TurnBySide(m_angle);
}

void SalvixNinaShot::Shoot() {
    if (!Bound()) return;
    PlayShotSound();
    AimTarget();
    SalvixBullet* fake = GetBullet(bulletTemplateFake, MuzzlePosition(), ShotRotation(), false);
    if (!fake) return;  // no aiming bullet: no volley
    fake->damage = 0.0f;
    ShotBullet(fake, speedFake, temp_angle, false, 100, nullptr, 0, false, 0, 0, 0);
    StartRoutine(ShootReal());
    AutoReleaseBullet(fake);
}

engine::Routine SalvixNinaShot::ShootReal() {
    if (delayShoot > 0.0f) co_await Yielders::Get(delayShoot);
    if (isUseSound && m_music && audioShootReal) m_music->PlayOneShot(audioShootReal);
    SalvixBullet* b = TakeBullet(ShotRotation());
    if (!b) co_return;
    // temp_angle is read after the wait: with delayShoot 0.5 and shots at 0 and 0.3 seconds, both
    // real bullets use the aim taken at 0.3.
    ShotBullet(b, m_bulletSpeed, temp_angle, false, 100, nullptr, 0, false, 0, 0, 0);
    AutoReleaseBullet(b);
}
