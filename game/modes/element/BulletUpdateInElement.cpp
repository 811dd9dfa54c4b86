/*
 * Builds the element fight's two overlap passes on the first Init that has both links, and
 * installs the list on every such call.
 */
#include "game/modes/element/BulletUpdateInElement.h"

#include <memory>

#include "game/bullets/pipeline/OverLapSalvixEnemyWithPlayerManager.h"
#include "game/bullets/pipeline/OverLapSalvixPlayerWithMiniBossElementModeManager.h"
#include "game/bullets/pipeline/SalvixTimer.h"
#include "game/modes/element/ElementSpawnPlayer.h"
#include "game/modes/element/ElementSpawner.h"

void BulletUpdateInElement::Init() {
    SalvixTimer::Instance();
    // Both links must be set before Init; without them no pass is built and Install is not
    // reached.
    if (!spawnDragonPlayer || !spawner) return;
    // A repeated Init keeps the existing passes instead of appending a second pair.
    if (bulletUpdates.empty()) {
        BeginList();
        bulletUpdates.push_back(std::make_shared<OverLapSalvixEnemyWithPlayerManager>(
            spawnDragonPlayer->GetPlayerElite(), spawnDragonPlayer->GetPlayerNormal(),
            ElementSpawnPlayer::TYPE_GROUP));
        bulletUpdates.push_back(std::make_shared<OverLapSalvixPlayerWithMiniBossElementModeManager>(
            spawner->listEnemyController));
    }
    Install();
}
