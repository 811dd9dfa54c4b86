#pragma once

#include "game/data/ServerDataResult.h"

// What the player sees after a server download was applied or refused.
// Applied while the player model is in memory: the model on screen is stale,
// so the game stops and asks to be restarted; applied before the model was
// loaded: tap-to-start comes on a second later. Refused: the store is as it
// was, and tap-to-start comes on so the player goes on with the local data.
class ServerDataOutcome {
  public:
    ServerDataOutcome() = delete;

    static void Show(const ServerDataResult& result);
};
