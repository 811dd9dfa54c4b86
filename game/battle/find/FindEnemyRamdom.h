#pragma once

#include "game/battle/find/AbsFindEnemy.h"

// A random live enemy in front of the shooter: the list shuffled with the
// seeded source, then its first fit.
class FindEnemyRamdom : public AbsFindEnemy {
  protected:
    IObject* Search(const IObjectList& objects, engine::Vector3 posStart,
                    const std::vector<int>* except) override;
};
