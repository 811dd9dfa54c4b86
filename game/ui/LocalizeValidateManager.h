#pragma once

#include "game/ui/Localization.h"

// Runs the development checks over a text table.
class LocalizeValidateManager {
  public:
    LocalizeValidateManager() = delete;
    // The number of problems found (each one logged).
    static int CheckRude(const Localization::Dictionary& table);
};
