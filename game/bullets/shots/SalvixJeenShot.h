#pragma once

#include <memory>

#include "game/bullets/shots/SalvixBulletPlayerShot.h"

// JEEN's volley: all m_bulletNum bullets of a fan in one step, optionally homing.
class SalvixJeenShot : public SalvixBulletPlayerShot {
  public:
    int m_wayNum = 5;
    float m_centerAngle = 180.0f;
    float m_betweenAngle = 10.0f;
    bool isHomming = false;
    TYPE_FIND_ENEMY typeFindEnemy = TYPE_FIND_ENEMY::FIRST_WAVE;
    std::unique_ptr<IFindEnemy> findEnemy;
    float m_timeHomming = 2.0f;
    float speedHomming = 90.0f;

    void Init(IObject* unit, int index) override;
    void Shoot() override;
    void SpawnBulletAndShoot(int count);
    void InitAlgorithmFindEnemy();
};
