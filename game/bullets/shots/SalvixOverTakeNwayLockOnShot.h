#pragma once

#include "game/bullets/shots/SalvixLockOn.h"
#include "game/bullets/shots/SalvixOverTakeNwayShot.h"

// The overtaking lines centred on their target.
class SalvixOverTakeNwayLockOnShot
    : public SalvixLockOn<SalvixOverTakeNwayShot, &SalvixOverTakeNwayShot::m_centerAngle, false, false> {};
