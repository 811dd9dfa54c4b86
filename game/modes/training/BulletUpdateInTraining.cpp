#include "game/modes/training/BulletUpdateInTraining.h"

#include <memory>

#include "game/bullets/pipeline/OverLapSalvixEnemyWithPlayerManager.h"
#include "game/bullets/pipeline/SalvixTimer.h"
#include "game/modes/training/TrainingSpawnCompetitor.h"
#include "game/modes/training/TrainingSpawnPlayer.h"

void BulletUpdateInTraining::Init() {
    SalvixTimer::Instance();
    if (!spawnDragonPlayer || !spawnDragonCompetitor) return;
    if (bulletUpdates.empty()) {
        BeginList();
        // No pass of player bullets against enemies: each side is hit through
        // its unit pass, which skips the bullets of its own side.
        bulletUpdates.push_back(std::make_shared<OverLapSalvixEnemyWithPlayerManager>(
            spawnDragonPlayer->GetPlayerElite(), spawnDragonPlayer->GetPlayerNormal(),
            TrainingSpawnPlayer::TYPE_GROUP));
        bulletUpdates.push_back(std::make_shared<OverLapSalvixEnemyWithPlayerManager>(
            spawnDragonCompetitor->GetPlayerElite(), spawnDragonCompetitor->GetPlayerNormal(),
            TrainingSpawnCompetitor::TYPE_GROUP));
    }
    Install();
}
