#pragma once

#include "game/bullets/shots/SalvixHoleCircleShot.h"
#include "game/bullets/shots/SalvixLockOn.h"

// The holed ring with its hole towards the target.
class SalvixHoleCircleLockOnShot
    : public SalvixLockOn<SalvixHoleCircleShot, &SalvixHoleCircleShot::m_holeCenterAngle, false, false> {};
