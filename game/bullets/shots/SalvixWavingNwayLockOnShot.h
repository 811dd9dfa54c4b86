#pragma once

#include "game/bullets/shots/SalvixLockOn.h"
#include "game/bullets/shots/SalvixWavingNwayShot.h"

// The swinging fan lines swinging about their target, optionally re-aimed every frame.
class SalvixWavingNwayLockOnShot
    : public SalvixLockOn<SalvixWavingNwayShot, &SalvixWavingNwayShot::m_waveCenterAngle, true, true> {};
