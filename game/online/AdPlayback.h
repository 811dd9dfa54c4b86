#pragma once

#include <functional>

#include "game/config/enums/ShowResult.h"

namespace engine {
class Behaviour;
}

// Hands one ad's result to the callback its showing kept, at the end of the
// frame the ad service reported it in (never inside the service's event).
// The callback is taken out at once, so a second report of the same showing
// finds none and pays nothing. The host's routines carry the wait.
class AdPlayback {
  public:
    AdPlayback() = delete;
    static void Deliver(engine::Behaviour& host, std::function<void(ShowResult)>& kept, ShowResult result);
};
