#pragma once

#include "game/features/CheckInMenuButton.h"

// The new player's tab: offered while the series is not finished.
class NewbieCheckInMenuButton : public CheckInMenuButton {
  public:
    std::string Title() const override;
    bool CanBeSelected() const override;
};
