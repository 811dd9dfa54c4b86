#pragma once

#include <vector>

#include "engine/objects/Template.h"
#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBulletPlayerShot.h"

// PENI's spray: m_bulletNum random-angle bullets in groups of m_arrayShot,
// timeBetween apart; once the last group is reached the rest follow
// without pause.
class SalvixPeniShot : public SalvixBulletPlayerShot {
  public:
    float m_randomCenterAngle = 180.0f;
    float m_randomRangeSize = 360.0f;
    std::vector<int> m_arrayShot;  // template: at least one entry
    float timeBetween = 0.0f;
    engine::Template objEffect;  // optional: shown at the muzzle as a volley begins

    void Shoot() override;

  private:
    engine::Routine GroupRoutine();
};
