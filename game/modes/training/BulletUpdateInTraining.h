#pragma once

#include "engine/objects/Behaviour.h"
#include "game/bullets/pipeline/IBulletInitUpdate.h"
#include "game/bullets/pipeline/IUpdateBullet.h"

class TrainingSpawnCompetitor;
class TrainingSpawnPlayer;

// The duel's bullet pass list: movement, bounds, then each side's units
// against the bullets of the other side (side 0 team A, side 1 team B).
// Installed by Init for the training scene; the list installed before comes
// back when the scene goes.
class BulletUpdateInTraining : public engine::Behaviour, public IBulletInitUpdate {
  public:
    TrainingSpawnPlayer* spawnDragonPlayer = nullptr;
    TrainingSpawnCompetitor* spawnDragonCompetitor = nullptr;
    BulletUpdateList bulletUpdates;

    void Init() override;

  protected:
    void OnDestroy() override;

  private:
    BulletUpdateList previous_;
    bool installed_ = false;
};
