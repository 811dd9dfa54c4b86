/*
 * Binds the inherited series panel to the ReturnedUser series and declares its cell-choosing
 * constructor.
 */
#pragma once

#include "game/features/SeriesCheckInPanel.h"

// The returned player's check-in series.
class ReturnedCheckInPanel : public SeriesCheckInPanel {
  public:
    ReturnedCheckInPanel();

  protected:
    CheckInActions::Series series() const override { return CheckInActions::Series::ReturnedUser; }
};
