#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Template.h"
#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseEnemyShot.h"

// One bullet for each listed world place, in order, started back along its
// flight so that it passes its place after m_pauseTime; random waits from
// timeBetween apart, an alert marker at each place with isShowArlet.
class SalvixRandomPositionEnemyShot : public SalvixBaseEnemyShot {
  public:
    std::vector<engine::Vector3> listPosition;
    engine::Vector2 timeBetween;  // shortest and longest wait
    bool isShowArlet = false;
    engine::Template templateArlet;
    float m_delayFirstWave = 0.0f;

    void Init(IObject* unit, int index) override;
    void Shoot() override;
    // The start offset of the bullets from their places.
    engine::Vector3 OffsetPosition() const;

  private:
    engine::Routine IShoot();
};
