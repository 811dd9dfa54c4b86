#pragma once

#include "game/bullets/shots/SalvixBaseEnemyShot.h"

// An attack slot that fires nothing.
class SalvixNoneShot : public SalvixBaseEnemyShot {
  public:
    void Shoot() override {}
};
