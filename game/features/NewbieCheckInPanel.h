/*
 * Fixes the inherited series panel to the NewUser series; the constructor picks the item template.
 */
#pragma once

#include "game/features/SeriesCheckInPanel.h"

// The new player's check-in series.
class NewbieCheckInPanel : public SeriesCheckInPanel {
  public:
    NewbieCheckInPanel();

  protected:
    CheckInActions::Series series() const override { return CheckInActions::Series::NewUser; }
};
