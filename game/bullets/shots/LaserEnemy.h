#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/routines/Routine.h"
#include "engine/tween/TweenTypes.h"
#include "game/battle/UnitLayers.h"
#include "game/bullets/shots/SalvixBaseEnemyShot.h"

namespace engine {
class LineRenderer;
}

// An enemy's beam: for timeShot seconds from the muzzle along cacheAngle
// (the angle as authored, optionally swept), striking the first player
// unit in its way, or every one with isPiercing, once every fireRate
// seconds; never critical, never armour-negating. lrDemo draws the
// piercing beam.
class LaserEnemy : public SalvixBaseEnemyShot {
  public:
    IObject* playerController = nullptr;  // the owning enemy
    engine::Vector3 startPoint;
    engine::Vector3 endPointLeft;
    float timeShot = 3.0f;
    std::uint32_t layerMask = UnitLayers::PlayerMask;
    bool isShooting = false;
    float angle = 45.0f;
    bool isRotate = false;
    float angleLast = 90.0f;
    float timeRotate = 2.0f;
    float timeDelayRotate = 1.0f;
    engine::Ease typeRotate = engine::Ease::Linear;
    float cacheAngle = 0.0f;
    float fireRate = 0.5f;
    float tempFireRate = 0.0f;
    bool isPiercing = false;
    float timeDelay = 0.0f;
    engine::LineRenderer* lrDemo = nullptr;
    bool withDemoLine = false;  // authored: Init makes lrDemo

    void Init(IObject* unit, int index) override;
    void Shoot() override;

  protected:
    void OnEnable() override;
    void Update() override;
    void OnDeactivated() override;

  private:
    engine::Routine BeamRoutine();
    void BeamStep();

    engine::RoutineHandle corShoot;
    std::vector<engine::RaycastHit2D> m_hits;
};
