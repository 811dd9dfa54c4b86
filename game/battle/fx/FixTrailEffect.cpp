/*
 * Empties the listed trails on disable, skipping null entries.
 */
#include "game/battle/fx/FixTrailEffect.h"

#include "engine/render/TrailRenderer.h"

void FixTrailEffect::OnDisable() {
    for (engine::TrailRenderer* t : trails)
        if (t) t->Clear();
}
