#pragma once

#include <vector>

#include "game/battle/AbsAttackEnemyController.h"

// A mini-boss's attacks: the set in use follows the campaign stage (a new
// set every 200 stages, three sets in turn). It fires from its animation
// events only (MiniBossShoot).
class AbsAttackMiniBossController : public AbsAttackEnemyController {
  public:
    std::vector<std::vector<WaveEnemyParameter>> AllWave;

    // Set (stage / 200) mod 3 of the current zone's stage, then the base set-up.
    void Init() override;
    // The set index for a campaign stage.
    static int SetIndexForStage(int stage);
};
