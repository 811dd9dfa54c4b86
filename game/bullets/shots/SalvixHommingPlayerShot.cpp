/*
 * Fires player bullets through SpawnBulletAndShoot, which takes a bullet, settles the target and
 * launches it homing or straight. Shoot calls it directly for a lone bullet without delay and
 * otherwise leaves the calls to FireRoutine. The target member outlives a volley, so a later one
 * may start with the same unit.
 */
#include "game/bullets/shots/SalvixHommingPlayerShot.h"

#include "engine/objects/Transform.h"
#include "game/battle/IFindEnemy.h"
#include "game/battle/IObject.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/pipeline/SalvixUtil.h"
#include "game/core/Yielders.h"

void SalvixHommingPlayerShot::Init(IObject* unit, int index) {
    SalvixBulletPlayerShot::Init(unit, index);
    MakeFinder(findEnemy, typeFindEnemy);
}

void SalvixHommingPlayerShot::Shoot() {
    if (m_bulletNum == 1 && m_delayFirstWave == 0.0f)
        SpawnBulletAndShoot();
    else
        StartRoutine(FireRoutine());
}

bool SalvixHommingPlayerShot::SpawnBulletAndShoot() {
    SalvixBullet* b = TakeBullet(ShotRotation());
    if (!b) return false;
    PlayShotSound();
    // Short-circuit order matters here: IsDie is called only once a target is known to be set.
    if (!target || target->IsDie() || isChangeTargetOnShot) target = FindTarget(findEnemy.get());
    IObject* t = target.get();
    float angle = TurnBySide(m_angle);
    if (t && t->mTrans) {
        // The measured angle already points at the target, so it replaces the side-turned one and
        // is not turned again.
        if (isLockOnShot)
            angle = SalvixUtil::GetAngleFromTwoPosition(MuzzlePosition(), t->mTrans->position(),
                                                        SalvixUtil::AXIS::X_AND_Y);
        ShotBullet(b, m_bulletSpeed, angle, true, m_timeHomming, t->mTrans, speedHomming, false, 0, 0, 0);
    } else {
        ShotBullet(b, m_bulletSpeed, angle, false, 100, nullptr, 0, false, 0, 0, 0);
    }
    tempAngle = angle;
    AutoReleaseBullet(b);
    return true;
}

engine::Routine SalvixHommingPlayerShot::FireRoutine() {
    if (m_delayFirstWave > 0.0f) co_await Yielders::Get(m_delayFirstWave);
    // There is no wait between bullets, so after the delay they all leave in one step; an empty
    // pool ends the volley.
    for (int i = 0; i < m_bulletNum; ++i)
        if (!SpawnBulletAndShoot()) break;
    m_shooting = false;
}
