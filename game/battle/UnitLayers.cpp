/*
 * Picks a player unit's physics layer from its code and names the three unit layers.
 */
#include "game/battle/UnitLayers.h"

#include "engine/objects/LayerMask.h"

int UnitLayers::ForPlayer(HERO code) {
    const int c = static_cast<int>(code);
    return (c >= 1 && c <= 11) ? Novice : Hero;
}

void UnitLayers::Name() {
    // The static's initialiser runs the lambda on the first call only.
    static const bool named = [] {
        engine::LayerMask::SetLayerName(Hero, "Hero");
        engine::LayerMask::SetLayerName(Novice, "Novice");
        engine::LayerMask::SetLayerName(Enemy, "Enemy");
        return true;
    }();
    (void)named;
}
