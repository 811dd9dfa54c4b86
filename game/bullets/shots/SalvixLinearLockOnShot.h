#pragma once

#include "game/bullets/shots/SalvixLinearShot.h"
#include "game/bullets/shots/SalvixLockOn.h"

// The stream aimed at its target (m_angle), optionally re-aimed every frame.
class SalvixLinearLockOnShot : public SalvixLockOn<SalvixLinearShot, &SalvixLinearShot::m_angle, true, true> {
};
