#pragma once

#include "game/bullets/shots/SalvixBaseEnemyShot.h"

// A full ring of m_bulletNum bullets at once from m_angle; with
// isBreak2TopBullet indices 0, 1, 6 and 7 stay empty. Every Shoot fires a
// whole ring.
class SalvixCircleEnemyShot : public SalvixBaseEnemyShot {
  public:
    IObject* enemyController = nullptr;
    bool isBreak2TopBullet = false;

    void Init(IObject* unit, int index) override;
    void Shoot() override;
};
