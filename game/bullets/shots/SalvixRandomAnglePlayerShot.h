#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBulletPlayerShot.h"

// A file of bullets each launched at a uniform random angle within
// angleRangle (turned by the unit's side), optionally homing.
class SalvixRandomAnglePlayerShot : public SalvixBulletPlayerShot {
  public:
    engine::Vector2 angleRangle{0.0f, 0.0f};  // minimum, maximum launch angle
    float m_betweenDelay = 0.1f;
    float m_delayFirstWave = 0.0f;
    bool isHomming = false;
    TYPE_FIND_ENEMY typeFindEnemy = TYPE_FIND_ENEMY::FIRST_WAVE;
    std::unique_ptr<IFindEnemy> findEnemy;
    float m_timeHomming = 2.0f;
    float speedHomming = 90.0f;
    bool selfRoot = false;  // routine bullets start at the shot's own position

    void Init(IObject* unit, int index) override;
    void Shoot() override;
    void SpawnBulletAndShoot();

  private:
    engine::Routine FireRoutine();
    void Launch(SalvixBullet* b);
};
