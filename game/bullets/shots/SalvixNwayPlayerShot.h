#pragma once

#include <memory>
#include <vector>

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBulletPlayerShot.h"

// The player's fan: lines of m_wayNum bullets spread around m_centerAngle
// (turned by the unit's side), line after line until m_bulletNum bullets
// have left, optionally homing on a finder's target. One full line without
// a first delay leaves in the same step as Shoot.
class SalvixNwayPlayerShot : public SalvixBulletPlayerShot {
  public:
    int m_wayNum = 5;
    float m_centerAngle = 180.0f;
    float m_betweenAngle = 10.0f;
    float m_nextLineDelay = 0.1f;
    bool m_isUseArrayDelay = false;
    std::vector<float> m_arrayDelay;  // wait after line k; the last repeats; empty: no wait
    bool isHomming = false;
    TYPE_FIND_ENEMY typeFindEnemy = TYPE_FIND_ENEMY::FIRST_WAVE;
    std::unique_ptr<IFindEnemy> findEnemy;
    float m_timeHomming = 2.0f;
    float speedHomming = 90.0f;
    float m_delayFirstWave = 0.0f;

    void Init(IObject* unit, int index) override;
    void Shoot() override;

    void InitAlgorithmFindEnemy();
    // One line at once: no guard, no count check.
    void SpawnBulletAndShoot();

  private:
    engine::Routine FireRoutine();
    // Fan position w of a line around centre; false when the pool gave nothing.
    bool FireOne(int w, float centre);
    void LineSound();
};
