#pragma once

#include "game/bullets/shots/SalvixLockOn.h"
#include "game/bullets/shots/SalvixPaintShot.h"

// The text picture centred on its target.
class SalvixPaintLockOnShot
    : public SalvixLockOn<SalvixPaintShot, &SalvixPaintShot::m_paintCenterAngle, true, false> {};
