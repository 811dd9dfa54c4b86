/*
 * Supplies the player bullet pass with the enemies of a shared list, which the pass keeps alive.
 */
#include "game/bullets/pipeline/OverLapSalvixPlayerWithMiniBossElementModeManager.h"

OverLapSalvixPlayerWithMiniBossElementModeManager::OverLapSalvixPlayerWithMiniBossElementModeManager(
    std::shared_ptr<IObjectList> enemyController, BulletBoundsSource bounds)
    : PlayerBulletOverlapPass(std::move(bounds)), m_enemyController(std::move(enemyController)) {}

void OverLapSalvixPlayerWithMiniBossElementModeManager::CollectTargets() {
    BeginTargets();
    // A null list adds nothing, and EndTargets then clears the handles of earlier steps.
    if (m_enemyController)
        for (const engine::Ref<IObject>& ref : *m_enemyController) AddEnemy(ref.get());
    EndTargets();
}
