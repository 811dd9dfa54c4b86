#include "game/bullets/shots/SalvixRazeShot.h"

#include "game/bullets/pipeline/SalvixTransformExtention.h"
#include "game/bullets/pipeline/ShotEffects.h"

void SalvixRazeShot::Shoot() {
    SalvixHommingPlayerShot::Shoot();
    engine::GameObject* fx = ShotEffects::Spawn(objEffect, MuzzlePosition(), engine::Quaternion::identity());
    if (fx) SalvixTransformExtention::SetLocalEulerAnglesZ(fx->transform(), tempAngle);
}
