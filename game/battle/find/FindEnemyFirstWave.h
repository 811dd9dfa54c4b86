#pragma once

#include "game/battle/find/AbsFindEnemy.h"

// The first live enemy in list order that is in front of the shooter.
class FindEnemyFirstWave : public AbsFindEnemy {
  protected:
    IObject* Search(const IObjectList& objects, engine::Vector3 posStart,
                    const std::vector<int>* except) override;
};
