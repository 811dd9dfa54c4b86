/*
 * Assembles the ordered list of bullet passes for the main field and hands it to the shared bullet
 * manager.
 */
#include "game/modes/field/BulletInitUpdateInGame.h"

#include <memory>

#include "game/bullets/pipeline/BulletCheckBoundManager.h"
#include "game/bullets/pipeline/BulletMoveManager.h"
#include "game/bullets/pipeline/OverLapSalvixEnemyWithPlayerManager.h"
#include "game/bullets/pipeline/OverLapSalvixPlayerWithEnemyManager.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/bullets/pipeline/SalvixTimer.h"
#include "game/modes/field/PlayerInGameManager.h"

void BulletInitUpdateInGame::Awake() {
    SalvixTimer::Instance();
    // A list that is already filled is neither rebuilt nor installed again.
    if (!bulletUpdates.empty()) return;
    PlayerInGameManager* field = PlayerInGameManager::Instance();
    bulletUpdates.reserve(4);
    // Movement goes in first and bounds second, so the two overlap passes stand behind them in the
    // list.
    bulletUpdates.push_back(std::make_shared<BulletMoveManager>());
    bulletUpdates.push_back(
        std::make_shared<BulletCheckBoundManager>([] { return BulletFieldBounds::FromScene(); }));
    bulletUpdates.push_back(std::make_shared<OverLapSalvixPlayerWithEnemyManager>());
    // Takes the heroes and novices from the field manager, which must exist by now.
    bulletUpdates.push_back(std::make_shared<OverLapSalvixEnemyWithPlayerManager>(
        field->GetPlayerElite(), field->GetPlayerNormal(), 0));
    SalvixBulletManager::Instance()->SetListUpdate(bulletUpdates);
}
