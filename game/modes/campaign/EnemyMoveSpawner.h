#pragma once

#include "engine/routines/Routine.h"
#include "game/config/EnemyMoveSave.h"
#include "game/config/LevelDesign.h"
#include "game/config/LevelPatterns.h"

class EnemyHouseSpawner;
class WaveSpawner;

// One group of the current wave: its routine waits the group's m_delayStart,
// then brings its enemies in one by one (m_timeOffset apart; all at once
// with 0), with the stage's strength.
class EnemyMoveSpawner {
  public:
    EnemyMoveSave group;  // the group as the level pattern gives it
    EnemyHouseSpawner* houseSpawner = nullptr;
    WaveSpawner* waveSpawner = nullptr;
    engine::RoutineHandle corSpawnEnemy{};

    void Init(EnemyHouseSpawner* house, WaveSpawner* waves, const EnemyMoveSave& from);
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
