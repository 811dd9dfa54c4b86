#pragma once

#include "game/battle/find/AbsFindEnemy.h"

// The live enemy in front of the shooter with the lowest current hit points,
// however high they are; ties keep the earlier one.
class FindEnemyMinHP : public AbsFindEnemy {
  protected:
    IObject* Search(const IObjectList& objects, engine::Vector3 posStart,
                    const std::vector<int>* except) override;
};
