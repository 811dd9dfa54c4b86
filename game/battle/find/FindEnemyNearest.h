#pragma once

#include "game/battle/find/AbsFindEnemy.h"

// The nearest live enemy in front of the shooter, closer than 100 units
// (squared distance below 10000); ties keep the earlier one.
class FindEnemyNearest : public AbsFindEnemy {
  protected:
    static constexpr float kMaxSq = 10000.0f;

    IObject* Search(const IObjectList& objects, engine::Vector3 posStart,
                    const std::vector<int>* except) override;
};
