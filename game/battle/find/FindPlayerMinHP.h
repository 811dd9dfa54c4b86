#pragma once

#include "game/battle/find/AbsFindPlayer.h"

// The live player unit with the lowest current hit points.
class FindPlayerMinHP : public AbsFindPlayer {
  public:
    void Init(IObject*) override {}

  protected:
    bool Better(const AbsPlayerController& candidate, const AbsPlayerController& choice) const override;
};
