#pragma once

#include <functional>
#include <string>

#include "game/config/enums/ShowResult.h"

namespace engine {
class Behaviour;
}

// Plays one ad of the engine's ad stand-in on behalf of an ad manager: the
// result comes ShowSeconds of real time later (at once when nothing can be
// shown), as `finished` when watched to the end. The host's routines carry
// the wait, so a destroyed host drops the result.
class AdPlayback {
  public:
    AdPlayback() = delete;
    static void Play(engine::Behaviour& host, bool rewarded, const std::string& placement,
                     ShowResult finished, std::function<void(ShowResult)> onResult);
};
