#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Template.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/routines/Routine.h"
#include "engine/tween/TweenTypes.h"
#include "game/battle/UnitLayers.h"
#include "game/bullets/shots/SalvixBaseShot.h"

namespace engine {
class LineRenderer;
}
class AbsPlayerController;

// A hero's drawn beam: after an optional warning line it shines for
// timeShot seconds from the muzzle along cacheAngle (the angle turned by
// the unit's side, optionally swept towards angleLast), striking the first
// unit of the other side in its way, or every one with isPiercing, once
// every fireRate seconds. Each strike rolls armour negation and a critical
// hit from the unit's live stats.
class LaserPlayer : public SalvixBaseShot {
  public:
    engine::Template MuzzleTemplate;
    AbsPlayerController* playerController = nullptr;
    engine::Vector3 startPoint;
    engine::Vector3 endPointLeft;
    engine::LineRenderer* leftLine = nullptr;   // made by Init when none
    engine::LineRenderer* alertLine = nullptr;  // made by Init when none
    // Layers the casts test, by side (entry 1 in the training duel, whose
    // both teams stand on the squad's layers).
    std::vector<std::uint32_t> layerMask{UnitLayers::EnemyMask, UnitLayers::PlayerMask};
    std::uint32_t layerUse = UnitLayers::EnemyMask;
    float timeShot = 3.0f;
    float sizeLazer = 0.2f;
    bool isShooting = false;
    float angle = 45.0f;
    bool isRotate = false;
    float angleLast = 90.0f;
    float timeRotate = 2.0f;
    float timeDelayRotate = 1.0f;
    engine::Ease typeRotate = engine::Ease::Linear;
    float cacheAngle = 0.0f;
    bool isAlert = false;
    float timeShowAlert = 0.5f;
    float timeDelayAlertShot = 1.0f;
    float sizeAlert = 0.2f;
    bool isShowAlert = false;
    float fireRate = 0.5f;
    float tempFireRate = 0.0f;
    bool isPiercing = false;
    float timeDelay = 0.0f;

    void Init(IObject* unit, int index) override;
    void Shoot() override;
    void StopShot();

  protected:
    void OnEnable() override;
    void Update() override;
    void OnDeactivated() override;

  private:
    engine::Routine BeamRoutine();
    engine::Routine AlertRoutine();
    void BeamStep();
    void Tick(IObject* unit);
    float TurnBySide(float a) const;
    engine::Vector3 Muzzle() const;

    engine::RoutineHandle corShoot;
    engine::RoutineHandle corAlert;
    std::vector<engine::RaycastHit2D> m_hits;
};
