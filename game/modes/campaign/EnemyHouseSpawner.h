#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/config/HouseEnemySave.h"
#include "game/config/LevelDesign.h"
#include "game/modes/campaign/EnemyMoveSpawner.h"

class WaveSpawner;

// The current wave's set-up: its home slots and move, and one spawner per
// group. Spawners are kept from wave to wave (the first GroupCount belong to
// the current one), so a wave's set-up allocates nothing once warm.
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
    // The current wave's groups.
    std::size_t GroupCount() const { return groups_; }
    // Room for the largest wave the level patterns hold.
    void Reserve(const LevelPatterns::Extent& most);

  private:
    std::size_t groups_ = 0;
};
