#pragma once

#include "game/features/CheckInMenuButton.h"

// The daily check-in's tab: always offered.
class DailyCheckInMenuButton : public CheckInMenuButton {
  public:
    std::string Title() const override;
    bool CanBeSelected() const override;
};
