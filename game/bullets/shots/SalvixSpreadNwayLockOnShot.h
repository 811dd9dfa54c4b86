#pragma once

#include "game/bullets/shots/SalvixLockOn.h"
#include "game/bullets/shots/SalvixSpreadNwayShot.h"

// The slowing fan lines centred on their target.
class SalvixSpreadNwayLockOnShot
    : public SalvixLockOn<SalvixSpreadNwayShot, &SalvixSpreadNwayShot::m_centerAngle, true, false> {};
