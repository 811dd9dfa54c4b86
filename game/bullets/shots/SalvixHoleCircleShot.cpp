/*
 * Cuts the gap by overriding Skip; Shoot normalises the centre once, before FireRing tests angles
 * against it.
 */
#include "game/bullets/shots/SalvixHoleCircleShot.h"

#include "game/bullets/pipeline/SalvixUtil.h"

void SalvixHoleCircleShot::Shoot() {
    m_holeCenterAngle = SalvixUtil::Get360Angle(m_holeCenterAngle);
    FireRing();
}

bool SalvixHoleCircleShot::Skip(float angle) const {
    return InsideHole(angle, m_holeCenterAngle, m_holeSize);
}
