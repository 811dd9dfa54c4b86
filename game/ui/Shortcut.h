#pragma once

#include "engine/events/Signal.h"
#include "game/config/enums/ShortcutType.h"

// The navigator, in its least form until feature navigation lands: GoTo
// defers the move to a later pass of the main loop; MainMenu opens the main
// screen (when its template is registered) and shows the UI layer again.
// Every request is announced on onGoTo.
class Shortcut {
  public:
    Shortcut() = delete;
    static void GoTo(ShortcutType type);
    // Raised when a deferred move runs, with its target.
    static engine::Signal<ShortcutType>& onGoTo();
};
