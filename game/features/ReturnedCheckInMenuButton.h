#pragma once

#include "game/features/CheckInMenuButton.h"

// The returned player's tab: offered while the player counts as returned.
class ReturnedCheckInMenuButton : public CheckInMenuButton {
  public:
    std::string Title() const override;
    bool CanBeSelected() const override;
};
