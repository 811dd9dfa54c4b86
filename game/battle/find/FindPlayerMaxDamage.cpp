/*
 * Ranks two player units by DPS; the strict comparison never prefers an equal candidate.
 */
#include "game/battle/find/FindPlayerMaxDamage.h"

#include "game/battle/AbsPlayerController.h"

bool FindPlayerMaxDamage::Better(const AbsPlayerController& candidate,
                                 const AbsPlayerController& choice) const {
    return candidate.DPS() > choice.DPS();
}
