#pragma once

#include "game/features/CheckInItem.h"

// A day of the endless daily check-in.
class DailyCheckInItem : public CheckInItem {
  public:
    static constexpr const char* kTemplate = "Features.DailyCheckInItem";
    void ClaimReward() override;

  protected:
    std::string Label(int index) const override { return std::to_string(index + 1); }
};
