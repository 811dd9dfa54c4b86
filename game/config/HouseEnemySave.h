#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "game/config/EnemyMoveSave.h"
#include "game/config/HouseMoveData.h"

class ConfigObject;

// One wave: its home slots, the home move, and its groups (a wave of one
// group is a boss wave).
class HouseEnemySave {
  public:
    std::vector<engine::Vector3> lsHouse;
    HouseMoveData houseMoveData;
    std::vector<EnemyMoveSave> enemyMove;

    // The enemies of every group.
    int GetTotalEnemy() const;
    bool IsBossWave() const { return enemyMove.size() == 1; }

    static HouseEnemySave Read(ConfigObject& o);
};
