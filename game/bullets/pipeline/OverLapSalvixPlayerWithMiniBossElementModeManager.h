#pragma once

#include <memory>

#include "game/battle/IObject.h"
#include "game/bullets/pipeline/PlayerBulletOverlapPass.h"

// Player bullets against a target list given at construction (the element
// boss, the preview dummies), only inside the damage zone; the list's current
// contents are read every step.
class OverLapSalvixPlayerWithMiniBossElementModeManager : public PlayerBulletOverlapPass {
  public:
    explicit OverLapSalvixPlayerWithMiniBossElementModeManager(std::shared_ptr<IObjectList> enemyController,
                                                               BulletBoundsSource bounds = nullptr);

  protected:
    void CollectTargets() override;

  private:
    std::shared_ptr<IObjectList> m_enemyController;
};
