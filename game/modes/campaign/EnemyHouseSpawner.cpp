#include "game/modes/campaign/EnemyHouseSpawner.h"

void EnemyHouseSpawner::Init(WaveSpawner* waves, const HouseEnemySave& wave, const LevelBaseConfig& config) {
    waveSpawner = waves;
    houseEnemySave = &wave;
    houseInfor = wave.lsHouse;
    houseMoveData = wave.houseMoveData;
    levelBaseConfig = config;
    // A group routine must not outlive its spawner.
    StopSpawnEnemy();
    lsEnemyMoveSpawner.clear();
    for (const EnemyMoveSave& group : wave.enemyMove) {
        auto spawner = std::make_unique<EnemyMoveSpawner>();
        spawner->Init(this, waves, group);
        lsEnemyMoveSpawner.push_back(std::move(spawner));
    }
}

void EnemyHouseSpawner::SpawnEnemy() {
    for (auto& s : lsEnemyMoveSpawner) s->SpawnEnemy(levelBaseConfig);
}

void EnemyHouseSpawner::StopSpawnEnemy() {
    for (auto& s : lsEnemyMoveSpawner) s->StopSpawnEnemy();
}

int EnemyHouseSpawner::GetTotalEnemy() const {
    return houseEnemySave ? houseEnemySave->GetTotalEnemy() : 0;
}
