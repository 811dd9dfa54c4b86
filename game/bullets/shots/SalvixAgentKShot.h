#pragma once

#include <memory>

#include "game/bullets/shots/SalvixBulletPlayerShot.h"

// AGENT_K's volley: half of m_bulletNum (rounded down) bullets of a fan in
// one step, optionally homing (NEAREST uses the chain finder).
class SalvixAgentKShot : public SalvixBulletPlayerShot {
  public:
    int m_wayNum = 5;  // decides the centring of the fan
    float m_centerAngle = 180.0f;
    float m_betweenAngle = 10.0f;
    bool isHomming = false;
    TYPE_FIND_ENEMY typeFindEnemy = TYPE_FIND_ENEMY::FIRST_WAVE;
    std::unique_ptr<IFindEnemy> findEnemy;
    float m_timeHomming = 2.0f;
    float speedHomming = 90.0f;
    int realBulletPerShoot = 0;  // computed at Init

    void Init(IObject* unit, int index) override;
    void Shoot() override;
    virtual void SpawnBulletAndShoot(int count);
    void InitAlgorithmFindEnemy();
};
