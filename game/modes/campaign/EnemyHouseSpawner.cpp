/*
 * Copies a wave's layout and passes start and stop on to its group spawners; Init has to run
 * before SpawnEnemy, which starts the groups of the wave last given.
 */
#include "game/modes/campaign/EnemyHouseSpawner.h"

void EnemyHouseSpawner::Init(WaveSpawner* waves, const HouseEnemySave& wave, const LevelBaseConfig& config) {
    waveSpawner = waves;
    // Only the address is kept, and GetTotalEnemy reads through it later, so the wave must outlive
    // its use here.
    houseEnemySave = &wave;
    houseInfor = wave.lsHouse;
    houseMoveData = wave.houseMoveData;
    levelBaseConfig = config;
    // The last wave's group routines end before their spawners take the new groups.
    StopSpawnEnemy();
    groups_ = wave.enemyMove.size();
    while (lsEnemyMoveSpawner.size() < groups_)
        lsEnemyMoveSpawner.push_back(std::make_unique<EnemyMoveSpawner>());
    for (std::size_t i = 0; i < groups_; ++i) lsEnemyMoveSpawner[i]->Init(this, waves, wave.enemyMove[i]);
}

void EnemyHouseSpawner::Reserve(const LevelPatterns::Extent& most) {
    houseInfor.reserve(most.slots);
    while (lsEnemyMoveSpawner.size() < most.groups)
        lsEnemyMoveSpawner.push_back(std::make_unique<EnemyMoveSpawner>());
    for (auto& s : lsEnemyMoveSpawner) s->Reserve(most);
}

void EnemyHouseSpawner::SpawnEnemy() {
    for (std::size_t i = 0; i < groups_ && i < lsEnemyMoveSpawner.size(); ++i)
        lsEnemyMoveSpawner[i]->SpawnEnemy(levelBaseConfig);
}

void EnemyHouseSpawner::StopSpawnEnemy() {
    // Covers the idle spawners too: after a wave of five groups, a wave of two must not leave
    // three old routines running.
    for (auto& s : lsEnemyMoveSpawner) s->StopSpawnEnemy();
}

int EnemyHouseSpawner::GetTotalEnemy() const {
    return houseEnemySave ? houseEnemySave->GetTotalEnemy() : 0;
}
