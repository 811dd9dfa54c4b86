#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseShot.h"

// A file of m_bulletNum homing bullets, m_betweenDelay apart, each aimed at
// the target (found by tag when none is set) and turning towards it at
// m_homingAngleSpeed degrees a second.
class SalvixHomingShot : public SalvixBaseShot {
  public:
    float m_betweenDelay = 0.1f;
    float m_homingAngleSpeed = 20.0f;
    bool m_setTargetFromTag = true;
    std::string m_targetTagName = "Player";
    engine::Ref<engine::Transform> m_targetTransform;

    void Shoot() override;

  private:
    engine::Routine ShotRoutine();
};
