#pragma once

#include <memory>
#include <vector>

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBulletPlayerShot.h"

// Fans of bullets that wave sideways as they fly, around m_centerAngle as
// authored (not turned by the unit's side); with m_aiming the centre is
// re-aimed at a target after each line.
class SalvixSinWavePlayerShot : public SalvixBulletPlayerShot {
  public:
    TYPE_FIND_ENEMY typeFindEnemy = TYPE_FIND_ENEMY::FIRST_WAVE;
    std::unique_ptr<IFindEnemy> findEnemy;
    int m_wayNum = 4;
    float m_centerAngle = 180.0f;
    float m_waveRangeSize = 40.0f;
    float m_waveSpeed = 10.0f;
    float m_betweenAngle = 10.0f;
    float m_nextLineDelay = 0.1f;
    bool m_isUseArrayDelay = false;
    std::vector<float> m_arrayDelay;  // empty: no wait
    bool m_aiming = false;
    bool isUseParentAngle = false;
    float angleAnim = 0.0f;
    float m_delayFirstWave = 0.0f;

    void Init(IObject* unit, int index) override;
    void Shoot() override;

  private:
    engine::Routine FireRoutine();
    float Centre();
};
