/*
 * Keeps the unit passed to Init and turns its z rotation into m_angle at Shoot: a z of 270 gives
 * 180.
 */
#include "game/bullets/shots/SalvixAheadEnemyShot.h"

#include "engine/objects/Transform.h"
#include "game/battle/IObject.h"

void SalvixAheadEnemyShot::Init(IObject* unit, int index) {
    SalvixBaseEnemyShot::Init(unit, index);
    enemyController = unit;
}

void SalvixAheadEnemyShot::Shoot() {
    if (enemyController && enemyController->mTrans)
        m_angle = enemyController->mTrans->eulerAngles().z - 90.0f;
}
