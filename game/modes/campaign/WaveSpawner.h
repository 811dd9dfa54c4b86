#pragma once

#include <memory>

#include "engine/objects/Behaviour.h"
#include "game/config/LevelDesign.h"
#include "game/modes/campaign/EnemyHouseSpawner.h"

class LevelSave;
class LevelSpawnManager;

// Plays a stage's level pattern: the waves one after the other, a wave
// ending when all its enemies are dead, the boss warning for a wave of one
// group, and after the last wave DropBall (every tenth stage) and PassLevel.
// The pattern itself is never changed: each enemy's path is its own copy.
class WaveSpawner : public engine::Behaviour {
  public:
    const LevelSave* levelSave = nullptr;
    std::unique_ptr<EnemyHouseSpawner> enemyHouseSpawner;
    int indexWaveCurrent = 0;
    int numberEnemy = 0;
    int tempNumberEnemyDie = 0;
    int numberEnemyGoneHome = 0;
    bool canSpawnNewWave = true;
    float timeStart = 0.0f;
    LevelSpawnManager* levelSpawnManager = nullptr;
    LevelBaseConfig levelBaseConfig;
    // The stage being played (the level Init was given).
    int level = 0;

    void InitFirst(LevelSpawnManager* owner);
    // Starts a stage at its first wave: index 0 above stage 300, 2 up to 150, else 1.
    void Init(const LevelSave* pattern, const LevelBaseConfig& config, int stage);
    void SetCanSpawnNewWave(bool value) { canSpawnNewWave = value; }
    void StopSpawnEnemy();
    // Starts wave `index` unless new waves are held or the flow is paused.
    void SpawnNewWave(int index);

    // The first wave index of a stage.
    static int FirstWaveIndex(int stage);

  protected:
    void OnDestroy() override;

  private:
    void OnEnemyDie();
    void OnEnemyGoneHome();
    // Kills count only while the stage's waves are being played.
    bool playing_ = false;
};
