#pragma once

#include "game/bullets/shots/SalvixLockOn.h"
#include "game/bullets/shots/SalvixRandomShot.h"

// The random spray centred on its target, optionally re-aimed every frame.
class SalvixRandomLockOnShot
    : public SalvixLockOn<SalvixRandomShot, &SalvixRandomShot::m_randomCenterAngle, true, true> {};
