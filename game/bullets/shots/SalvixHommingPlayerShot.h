#pragma once

#include <memory>

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBulletPlayerShot.h"

// A volley of bullets that home on a kept target (asked of the finder for
// every bullet unless isChangeTargetOnShot is off, then kept until it dies);
// without a target they fly straight. Never guards: overlapping Shoot calls
// each fire their own volley.
class SalvixHommingPlayerShot : public SalvixBulletPlayerShot {
  public:
    bool isLockOnShot = false;  // launch toward the target instead of straight ahead
    float m_timeHomming = 2.0f;
    float speedHomming = 90.0f;
    TYPE_FIND_ENEMY typeFindEnemy = TYPE_FIND_ENEMY::FIRST_WAVE;
    std::unique_ptr<IFindEnemy> findEnemy;
    float m_delayFirstWave = 0.0f;
    bool isChangeTargetOnShot = true;
    float tempAngle = 0.0f;  // the last launch angle
    engine::Ref<IObject> target;

    void Init(IObject* unit, int index) override;
    void Shoot() override;
    // One homing bullet at once; false when the pool gave nothing.
    bool SpawnBulletAndShoot();

  private:
    engine::Routine FireRoutine();
};
