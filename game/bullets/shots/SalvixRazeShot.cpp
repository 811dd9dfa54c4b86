/*
 * Starts the homing volley first, then spawns an effect at the muzzle and, if one was made, turns
 * it to tempAngle.
 */
#include "game/bullets/shots/SalvixRazeShot.h"

#include "game/battle/ShotEffects.h"
#include "game/bullets/pipeline/SalvixTransformExtention.h"

void SalvixRazeShot::Shoot() {
    SalvixHommingPlayerShot::Shoot();
    engine::GameObject* fx = ShotEffects::Spawn(objEffect, MuzzlePosition(), engine::Quaternion::identity());
    if (fx) SalvixTransformExtention::SetLocalEulerAnglesZ(fx->transform(), tempAngle);
}
