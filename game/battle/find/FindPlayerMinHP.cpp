/*
 * Ranks two player units by current hit points; a tie returns false.
 */
#include "game/battle/find/FindPlayerMinHP.h"

#include "game/battle/AbsPlayerController.h"

bool FindPlayerMinHP::Better(const AbsPlayerController& candidate, const AbsPlayerController& choice) const {
    return candidate.HpCurrent() < choice.HpCurrent();
}
