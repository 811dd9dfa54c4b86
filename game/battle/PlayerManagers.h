#pragma once

#include "game/config/enums/MODE_PLAY.h"

class IPlayerManager;

// Which unit lists each play mode fights with: the main field's manager, the
// training player team, the element team register themselves while they
// exist. Targeting reads the one of Context's play mode. Main thread only.
class PlayerManagers {
  public:
    // Replaces the mode's lists.
    static void Register(MODE_PLAY mode, IPlayerManager* manager);
    // Clears the mode's lists when they are still manager's.
    static void Unregister(MODE_PLAY mode, const IPlayerManager* manager);
    static IPlayerManager* ForMode(MODE_PLAY mode);
    // The lists of Context's play mode; nullptr when none is registered.
    static IPlayerManager* Current();
};
