#pragma once

#include <functional>
#include <vector>

#include "game/bullets/pipeline/PlayerBulletOverlapPass.h"

// Player bullets against the battle scene's live enemies, only inside the
// damage zone. The enemy list is read anew every step.
class OverLapSalvixPlayerWithEnemyManager : public PlayerBulletOverlapPass {
  public:
    using EnemySource = std::function<const std::vector<IObject*>*()>;

    // Defaults: the scene's ScenePlayController enemies and play field.
    OverLapSalvixPlayerWithEnemyManager();
    OverLapSalvixPlayerWithEnemyManager(EnemySource enemies, BulletBoundsSource bounds);

  protected:
    void CollectTargets() override;

  private:
    EnemySource m_enemies;
};
