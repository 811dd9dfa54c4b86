#include "game/modes/training/BulletUpdateInTraining.h"

#include <memory>

#include "game/bullets/pipeline/BulletCheckBoundManager.h"
#include "game/bullets/pipeline/BulletMoveManager.h"
#include "game/bullets/pipeline/OverLapSalvixEnemyWithPlayerManager.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/bullets/pipeline/SalvixTimer.h"
#include "game/modes/training/TrainingSpawnCompetitor.h"
#include "game/modes/training/TrainingSpawnPlayer.h"

void BulletUpdateInTraining::Init() {
    SalvixTimer::Instance();
    if (!spawnDragonPlayer || !spawnDragonCompetitor) return;
    if (bulletUpdates.empty()) {
        bulletUpdates.reserve(9);
        bulletUpdates.push_back(std::make_shared<BulletMoveManager>());
        bulletUpdates.push_back(
            std::make_shared<BulletCheckBoundManager>([] { return BulletFieldBounds::FromScene(); }));
        // No pass of player bullets against enemies: each side is hit through
        // its unit pass, which skips the bullets of its own side.
        bulletUpdates.push_back(std::make_shared<OverLapSalvixEnemyWithPlayerManager>(
            spawnDragonPlayer->GetPlayerElite(), spawnDragonPlayer->GetPlayerNormal(),
            TrainingSpawnPlayer::TYPE_GROUP));
        bulletUpdates.push_back(std::make_shared<OverLapSalvixEnemyWithPlayerManager>(
            spawnDragonCompetitor->GetPlayerElite(), spawnDragonCompetitor->GetPlayerNormal(),
            TrainingSpawnCompetitor::TYPE_GROUP));
    }
    SalvixBulletManager* bullets = SalvixBulletManager::Instance();
    if (!installed_) previous_ = bullets->bulletUpdates();
    installed_ = true;
    bullets->SetListUpdate(bulletUpdates);
}

void BulletUpdateInTraining::OnDestroy() {
    if (!installed_) return;
    installed_ = false;
    SalvixBulletManager* bullets = SalvixBulletManager::Peek();
    // Only our own list is taken down: another scene may have installed its own already.
    if (bullets && bullets->bulletUpdates() == bulletUpdates) bullets->SetListUpdate(previous_);
}
