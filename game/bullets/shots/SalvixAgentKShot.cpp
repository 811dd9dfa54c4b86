/*
 * Fires half of m_bulletNum as one fan per Shoot, with Init having fixed that count and, for a
 * homing shot, the finder the volley aims with.
 */
#include "game/bullets/shots/SalvixAgentKShot.h"

#include "game/battle/IFindEnemy.h"

void SalvixAgentKShot::Init(IObject* unit, int index) {
    SalvixBulletPlayerShot::Init(unit, index);
    if (isHomming) InitAlgorithmFindEnemy();
    // Integer division drops the remainder: 5 gives 2, and 1 gives 0, which fires nothing.
    realBulletPerShoot = m_bulletNum / 2;
}

void SalvixAgentKShot::InitAlgorithmFindEnemy() {
    MakeFinder(findEnemy, typeFindEnemy, true);
}

void SalvixAgentKShot::Shoot() {
    SpawnBulletAndShoot(realBulletPerShoot);
}

void SalvixAgentKShot::SpawnBulletAndShoot(int count) {
    temp_timeChange = m_timeStartChangeAngle;
    for (int i = 0; i < count; ++i)
        if (!FireFanBullet(i, m_centerAngle, m_wayNum, m_betweenAngle, isHomming ? findEnemy.get() : nullptr,
                           m_timeHomming, speedHomming, true))
            return;
}
