#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/config/HouseEnemySave.h"
#include "game/config/LevelDesign.h"
#include "game/modes/campaign/EnemyMoveSpawner.h"

class WaveSpawner;

// The current wave's set-up: its home slots and move, and one spawner per group.
class EnemyHouseSpawner {
  public:
    WaveSpawner* waveSpawner = nullptr;
    const HouseEnemySave* houseEnemySave = nullptr;
    std::vector<engine::Vector3> houseInfor;
    HouseMoveData houseMoveData;
    LevelBaseConfig levelBaseConfig;
    std::vector<std::unique_ptr<EnemyMoveSpawner>> lsEnemyMoveSpawner;

    // Takes over the wave's slots, move and the strength; one group spawner per group.
    void Init(WaveSpawner* waves, const HouseEnemySave& wave, const LevelBaseConfig& config);
    // Starts every group's routine.
    void SpawnEnemy();
    void StopSpawnEnemy();
    int GetTotalEnemy() const;
};
