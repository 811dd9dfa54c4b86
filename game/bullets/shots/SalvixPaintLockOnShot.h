#pragma once

#include "game/bullets/shots/SalvixPaintShot.h"
#include "game/bullets/shots/SalvixLockOn.h"

// The text picture centred on its target.
class SalvixPaintLockOnShot : public SalvixLockOn<SalvixPaintShot, &SalvixPaintShot::m_paintCenterAngle, true, false> {};
