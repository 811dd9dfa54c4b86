#pragma once

#include <memory>
#include <vector>

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseEnemyShot.h"

// An enemy N-way burst of bullets that weave about their angle; with
// m_aiming the centre is re-aimed after every line, which later lines see
// only through the parent angle.
class SalvixSinWaveBulletEnemyShot : public SalvixBaseEnemyShot {
  public:
    TYPE_FIND_PLAYER typeFindPlayer = TYPE_FIND_PLAYER::NEAREST;
    IObject* enemyController = nullptr;
    std::shared_ptr<IFindPlayer> findPlayer;
    int m_wayNum = 4;
    float m_centerAngle = 180.0f;
    float m_waveRangeSize = 40.0f;
    float m_waveSpeed = 10.0f;
    float m_betweenAngle = 10.0f;
    float m_nextLineDelay = 0.1f;
    bool m_isUseArrayDelay = false;
    std::vector<float> m_arrayDelay;
    bool m_aiming = false;
    bool isUseParentAngle = false;
    float angleAnim = 0.0f;
    float m_delayFirstWave = 0.0f;

    void Init(IObject* unit, int index) override;
    void Shoot() override;

  private:
    engine::Routine ShotRoutine();
};
