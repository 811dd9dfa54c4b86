#pragma once

#include <memory>
#include <string>

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseShot.h"
#include "game/bullets/shots/SalvixPaintData.h"

// A text picture (SalvixPaintData) fired row by row, the text's last row
// first, m_nextLineDelay apart; column c of a row flies at the start angle
// plus c times m_betweenAngle.
class SalvixPaintShot : public SalvixBaseShot {
  public:
    std::shared_ptr<const std::string> m_paintDataText;  // none: not set
    float m_paintCenterAngle = 180.0f;
    float m_betweenAngle = 3.0f;
    float m_nextLineDelay = 0.1f;

    void Shoot() override;

  private:
    engine::Routine ShotRoutine();
    SalvixPaintData m_paint;
};
