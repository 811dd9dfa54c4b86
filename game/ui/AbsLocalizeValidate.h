#pragma once

#include "game/ui/Localization.h"

// A development check over the text table (never run during play).
class AbsLocalizeValidate {
  public:
    virtual ~AbsLocalizeValidate() = default;
    // Checks every key of the table; the number of problems reported.
    virtual int Rude(const Localization::Dictionary& table) = 0;
    // Logs one problem of a key in a language column.
    virtual void PrintReason(KEY_LOCALIZATION key, int languageColumn) = 0;
};
