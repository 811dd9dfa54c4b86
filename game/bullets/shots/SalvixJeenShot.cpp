/*
 * Hands each bullet of the volley to FireFanBullet within one call, ending early when that reports
 * failure.
 */
#include "game/bullets/shots/SalvixJeenShot.h"

#include "game/battle/IFindEnemy.h"

void SalvixJeenShot::Init(IObject* unit, int index) {
    SalvixBulletPlayerShot::Init(unit, index);
    // The finder is built only here, so switching isHomming on after Init leaves Shoot passing a
    // null finder.
    if (isHomming) InitAlgorithmFindEnemy();
}

void SalvixJeenShot::InitAlgorithmFindEnemy() {
    MakeFinder(findEnemy, typeFindEnemy);
}

void SalvixJeenShot::Shoot() {
    SpawnBulletAndShoot(m_bulletNum);
}

void SalvixJeenShot::SpawnBulletAndShoot(int count) {
    temp_timeChange = m_timeStartChangeAngle;
    for (int i = 0; i < count; ++i)
        if (!FireFanBullet(i, m_centerAngle, m_wayNum, m_betweenAngle, isHomming ? findEnemy.get() : nullptr,
                           m_timeHomming, speedHomming, true))
            return;
}
