#pragma once

#include "game/bullets/shots/SalvixLockOn.h"
#include "game/bullets/shots/SalvixNwayShot.h"

// The fan lines centred on their target, optionally re-aimed every frame.
class SalvixNwayLockOnShot : public SalvixLockOn<SalvixNwayShot, &SalvixNwayShot::m_centerAngle, true, true> {
};
