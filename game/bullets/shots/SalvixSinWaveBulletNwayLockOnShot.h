#pragma once

#include "game/bullets/shots/SalvixLockOn.h"
#include "game/bullets/shots/SalvixSinWaveBulletNwayShot.h"

// The weaving fan lines centred on their target, optionally re-aimed every frame.
class SalvixSinWaveBulletNwayLockOnShot
    : public SalvixLockOn<SalvixSinWaveBulletNwayShot, &SalvixSinWaveBulletNwayShot::m_centerAngle, true,
                          true> {};
