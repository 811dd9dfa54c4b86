#pragma once

#include <functional>

#include "game/config/enums/Tutorial.h"

// The tutorial queries the UI needs, in their least form until the tutorial
// subsystem lands: IsShowingTut reads the tutorial popup's panel; the step
// records are not kept yet, so IsDone asks doneQuery (every tutorial counts
// as done while it is unset).
class TutorialHelper {
  public:
    TutorialHelper() = delete;

    // The tutorial popup (UI_PANEL PopupTutorial) exists and is active.
    static bool IsShowingTut();
    static bool IsDone(Tutorial tut);
    // Takes the tutorial popup off the screen when it shows.
    static void DismissTutorial();

    // Where IsDone's answer comes from until the tutorial records exist.
    static std::function<bool(Tutorial)> doneQuery;
};
