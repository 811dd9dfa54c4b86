#pragma once

#include <string_view>

#include "game/ui/AbsLocalizeValidate.h"

// Every translation must keep the numbered placeholders "{0}".."{8}" that
// the first language's text has, or formatting it drops values.
class LocalizeRude1 : public AbsLocalizeValidate {
  public:
    int Rude(const Localization::Dictionary& table) override;
    void PrintReason(KEY_LOCALIZATION key, int languageColumn) override;
    // Reports each non-empty translation lacking a placeholder the first text has.
    int CheckRude(std::string_view placeholder, KEY_LOCALIZATION key, const Localization::Texts& texts);
};
