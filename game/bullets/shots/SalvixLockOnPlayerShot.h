#pragma once

#include <memory>
#include <vector>

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixLinearPlayerShot.h"

// A single file re-aimed at the finder's target before every bullet; late
// bullets carry their lateness as a time offset. Without a target it keeps
// firing along its last aimed angle.
class SalvixLockOnPlayerShot : public SalvixLinearPlayerShot {
  public:
    TYPE_FIND_ENEMY typeFindEnemy = TYPE_FIND_ENEMY::FIRST_WAVE;
    bool m_isUseArrayDelay = false;
    std::vector<float> m_arrayDelay;  // delay before bullet k+1; the last repeats; empty: no wait
    std::unique_ptr<IFindEnemy> findEnemy;

    void Init(IObject* unit, int index) override;
    void Shoot() override;
    // m_angle toward the target, or the stored angle turned by the side (clearing the guard).
    void AimTarget();

  private:
    engine::Routine FireRoutine();
};
