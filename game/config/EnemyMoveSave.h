#pragma once

#include <vector>

#include "game/config/PathData.h"
#include "game/config/enums/EnemyMove.h"

class ConfigObject;

// One enemy of a wave group: its template id (9 the stage boss) and its
// home slot in the wave's lsHouse.
struct EnemyConfig {
    int enemyID = 0;
    int houseID = 0;
    EnemyConfig Clone() const { return *this; }
};

// One group of a wave: when and how fast its enemies fly in, along which path.
class EnemyMoveSave {
  public:
    float m_delayStart = 0.0f;
    // Before each enemy; 0 brings the whole group at once.
    float m_timeOffset = 0.0f;
    float m_timeDelayShoot = 0.0f;
    float speedMoving = 5.0f;
    bool rotate = false;
    EnemyMove enemyMoveType = EnemyMove::GO_HOUSE;
    std::vector<EnemyConfig> enemyConfig;
    PathData startMoveNodesData;

    static EnemyMoveSave Read(ConfigObject& o);
};
