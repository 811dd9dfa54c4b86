/*
 * Checks the settings and starts the inherited ShotRoutine with m_spiralWayNum arms, which must be
 * positive because the routine divides by it.
 */
#include "game/bullets/shots/SalvixRandomSpiralMultiShot.h"

#include "engine/platform/Log.h"

void SalvixRandomSpiralMultiShot::Shoot() {
    if (m_bulletNum <= 0 || m_randomSpeedMin <= 0.0f || m_randomSpeedMax <= 0.0f || m_spiralWayNum <= 0) {
        engine::LogWarning(
            "Cannot shot because BulletNum or RandomSpeedMin or RandomSpeedMax or SpiralWayNum is not set.");
        return;
    }
    StartRoutine(ShotRoutine(m_spiralWayNum));
}
