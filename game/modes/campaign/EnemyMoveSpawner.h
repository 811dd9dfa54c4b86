#pragma once

#include <vector>

#include "engine/routines/Routine.h"
#include "game/config/EnemyMoveSave.h"
#include "game/config/LevelDesign.h"
#include "game/config/LevelPatterns.h"

class EnemyHouseSpawner;
class WaveSpawner;

// One group of the current wave: its routine waits m_delayStart, then
// brings the group's enemies in one by one (m_timeOffset apart; all at once
// with 0), with the stage's strength.
class EnemyMoveSpawner {
  public:
    float m_delayStart = 0.0f;
    float m_timeOffset = 0.0f;
    float m_timeDelayShoot = 0.0f;
    float speedMoving = 5.0f;
    bool rotate = false;
    EnemyMove enemyMoveType = EnemyMove::GO_HOUSE;
    std::vector<EnemyConfig> enemyConfig;
    PathData startMoveNodesData;
    EnemyHouseSpawner* houseSpawner = nullptr;
    WaveSpawner* waveSpawner = nullptr;
    engine::RoutineHandle corSpawnEnemy{};

    void Init(EnemyHouseSpawner* house, WaveSpawner* waves, const EnemyMoveSave& group);
    // Starts the group's routine on the wave player.
    void SpawnEnemy(const LevelBaseConfig& config);
    void StopSpawnEnemy();
    // Room for the largest group and path the level patterns hold.
    void Reserve(const LevelPatterns::Extent& most);

  private:
    engine::Routine SpawnRoutine(LevelBaseConfig config);
    // One enemy of the group on the field; false when its template is missing.
    bool SpawnOne(const EnemyConfig& enemy, const LevelBaseConfig& config);
    PathData spawnPath_;  // each enemy's copy of the group's path, reused from one to the next
};
