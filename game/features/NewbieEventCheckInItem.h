#pragma once

#include "game/features/CheckInRewardItem.h"

// A day of the newbie event's check-in: claimable from its day on (late
// and in any order), once.
class NewbieEventCheckInItem : public CheckInRewardItem {
  public:
    static constexpr const char* kTemplate = "Features.NewbieEventCheckInItem";

    static void RegisterTemplate();

    std::optional<Reward> ClaimAction() override;
    Reward GetMyReward() const override;
    CHECKIN_REWARD_STATE GetMyState() const override;
    std::string GetMyContent() const override;
};
