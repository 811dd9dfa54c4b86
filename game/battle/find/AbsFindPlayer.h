#pragma once

#include "game/battle/IFindPlayer.h"

// Base of the player finders: the live player units of the current play
// mode, novices first, each list in order; a later unit replaces the choice
// only on a strict improvement, so ties keep the earlier one.
class AbsFindPlayer : public IFindPlayer {
  public:
    AbsPlayerController* Find() override;

  protected:
    // True when candidate is strictly better than the current choice.
    virtual bool Better(const AbsPlayerController& candidate, const AbsPlayerController& choice) const = 0;
};
