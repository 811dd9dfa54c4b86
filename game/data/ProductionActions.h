#pragma once

#include "game/core/FunctionRef.h"
#include "game/data/ActionResult.h"

class UserProfile;

// The saved side of the production ship, one store transaction per drop.
class ProductionActions {
  public:
    ProductionActions() = delete;

    // A novice the ship drops: place puts it on the field (false: it found
    // no room, and nothing is counted); the production counts, the ship's
    // tier step (tierUp) and the dispatch quest count come with it.
    static ActionResult DispatchNovice(UserProfile& profile, FunctionRef<bool()> place,
                                       FunctionRef<void()> tierUp);
};
