#pragma once

#include "game/features/CheckInPanel.h"

// The daily check-in: the next reward claimable while a claim is left, the
// ones before it claimed.
class DailyCheckInPanel : public CheckInPanel {
  public:
    DailyCheckInPanel();
    bool HasUnclaimedReward() const override;
    void CreateItems() override;
    void Refresh() override;
};
