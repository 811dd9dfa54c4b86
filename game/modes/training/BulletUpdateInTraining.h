#pragma once

#include "game/modes/field/ModeBulletPasses.h"

class TrainingSpawnCompetitor;
class TrainingSpawnPlayer;

// The duel's bullet pass list: movement, bounds, then each side's units
// against the bullets of the other side (side 0 team A, side 1 team B).
// Installed by Init for the training scene; the list installed before comes
// back when the scene goes.
class BulletUpdateInTraining : public ModeBulletPasses {
  public:
    TrainingSpawnPlayer* spawnDragonPlayer = nullptr;
    TrainingSpawnCompetitor* spawnDragonCompetitor = nullptr;

    void Init() override;
};
