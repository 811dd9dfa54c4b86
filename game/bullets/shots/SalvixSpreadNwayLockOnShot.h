#pragma once

#include "game/bullets/shots/SalvixSpreadNwayShot.h"
#include "game/bullets/shots/SalvixLockOn.h"

// The slowing fan lines centred on their target.
class SalvixSpreadNwayLockOnShot : public SalvixLockOn<SalvixSpreadNwayShot, &SalvixSpreadNwayShot::m_centerAngle, true, false> {};
