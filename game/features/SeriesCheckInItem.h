#pragma once

#include "game/data/CheckInActions.h"
#include "game/features/CheckInItem.h"

// A day of a fixed check-in series (new user, returned user): the pressed
// claimable day is the one marked and paid.
class SeriesCheckInItem : public CheckInItem {
  public:
    void ClaimReward() override;

  protected:
    virtual CheckInActions::Series series() const = 0;
    virtual ShortcutType badge() const = 0;
};
