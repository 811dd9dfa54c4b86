/*
 * Supplies the player bullet pass with enemies from a source function that is called every step,
 * by default the scene controller's list.
 */
#include "game/bullets/pipeline/OverLapSalvixPlayerWithEnemyManager.h"

#include "game/battle/ScenePlayController.h"

OverLapSalvixPlayerWithEnemyManager::OverLapSalvixPlayerWithEnemyManager()
    : OverLapSalvixPlayerWithEnemyManager(
          []() -> const std::vector<IObject*>* {
              // Looked up at each call, so the pass holds no pointer to a controller between
              // steps; without one there are no targets.
              ScenePlayController* scene = ScenePlayController::Instance();
              return scene ? &scene->listEnemyController : nullptr;
          },
          nullptr) {}

OverLapSalvixPlayerWithEnemyManager::OverLapSalvixPlayerWithEnemyManager(EnemySource enemies,
                                                                         BulletBoundsSource bounds)
    : PlayerBulletOverlapPass(std::move(bounds)), m_enemies(std::move(enemies)) {}

void OverLapSalvixPlayerWithEnemyManager::CollectTargets() {
    BeginTargets();
    const std::vector<IObject*>* enemies = m_enemies ? m_enemies() : nullptr;
    if (enemies)
        for (IObject* e : *enemies) AddEnemy(e);
    // Needed without a list too: with nothing added it drops the handles of the step before.
    EndTargets();
}
