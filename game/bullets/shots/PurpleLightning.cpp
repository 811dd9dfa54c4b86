/*
 * Passes the same two end objects to each bolt, skipping null entries.
 */
#include "game/bullets/shots/PurpleLightning.h"

#include "engine/render/LightningBolt.h"

void PurpleLightning::SetPosLightning(engine::GameObject* go1, engine::GameObject* go2) {
    for (engine::LightningBolt* bolt : lightning)
        if (bolt) bolt->SetEnds(go1, go2);
}
