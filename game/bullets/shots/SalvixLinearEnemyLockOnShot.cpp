/*
 * Runs the inherited stream routine in lock-on mode, where AimTarget rewrites m_angle before each
 * launch while m_aiming is set.
 */
#include "game/bullets/shots/SalvixLinearEnemyLockOnShot.h"

void SalvixLinearEnemyLockOnShot::Init(IObject* unit, int index) {
    SalvixLinearEnemyShot::Init(unit, index);
    findPlayer = MakeFinder(typeFindPlayer);
}

void SalvixLinearEnemyLockOnShot::Shoot() {
    StartRoutine(ShotRoutine(true));
}

void SalvixLinearEnemyLockOnShot::AimTarget() {
    if (m_aiming) AimAtPlayer(findPlayer.get(), m_angle, 90.0f);
}
