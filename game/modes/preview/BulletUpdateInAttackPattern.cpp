/*
 * Builds the preview's bullet passes once and installs them on each Init; the spawner must be set
 * beforehand, because without it no list is built or installed.
 */
#include "game/modes/preview/BulletUpdateInAttackPattern.h"

#include <memory>

#include "game/bullets/pipeline/OverLapSalvixPlayerWithMiniBossElementModeManager.h"
#include "game/bullets/pipeline/SalvixTimer.h"
#include "game/modes/preview/AttackPatternSpawner.h"

void BulletUpdateInAttackPattern::Init() {
    SalvixTimer::Instance();
    if (!spawner) return;
    if (bulletUpdates.empty()) {
        BeginList();
        bulletUpdates.push_back(
            std::make_shared<OverLapSalvixPlayerWithMiniBossElementModeManager>(spawner->listEnemy));
    }
    Install();
}
