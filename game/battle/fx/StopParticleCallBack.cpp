/*
 * Reacts to the particle stop callback; nothing here re-enables the collider.
 */
#include "game/battle/fx/StopParticleCallBack.h"

#include "engine/physics2d/BoxCollider2D.h"

void StopParticleCallBack::OnParticleSystemStopped() {
    if (col) col->SetEnabled(false);
}
