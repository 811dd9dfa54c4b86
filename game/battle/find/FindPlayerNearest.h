#pragma once

#include "game/battle/find/AbsFindPlayer.h"

// The live player unit nearest (in x and y) to the enemy it is bound to.
class FindPlayerNearest : public AbsFindPlayer {
  public:
    IObject* enemyController = nullptr;
    void Init(IObject* enemy) override { enemyController = enemy; }

  protected:
    bool Better(const AbsPlayerController& candidate, const AbsPlayerController& choice) const override;
};
