#pragma once

#include <vector>

#include "game/battle/IShootWave.h"
#include "game/battle/WaveEnemyParameter.h"

class AbsEnemyController;

// An enemy's attacks: after its shooting delay, each attack fires whenever
// its timer passes (strictly) its interval. Mini-bosses fire only from
// their animation events.
class AbsAttackEnemyController : public IShootWave {
  public:
    std::vector<WaveEnemyParameter> lsWave;
    AbsEnemyController* enemyController = nullptr;
    std::vector<float> tempFireRates;
    float tempTimeDelay = 0.0f;

    void InitFirst(IObject* controller) override;
    // Timers at their intervals; each pattern bound to its muzzle with damage x damageRate.
    void Init() override;
    void Shoot(int index) override;
    void ShootAllWave() override;
    void UpdateFrame() override;
    void TurnOffShoot() override {}
};
