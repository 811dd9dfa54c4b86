#pragma once

#include <optional>
#include <string>

#include "engine/objects/Ref.h"
#include "game/config/enums/CHECKIN_REWARD_STATE.h"
#include "game/data/Reward.h"
#include "game/ui/UIItem.h"

namespace engine::ui {
class Builder;
}
class RewardItem;

// A day of an event check-in: its reward, a mark for its state (claimed,
// claimable, still to come) and its caption; a tap claims a claimable day.
class CheckInRewardItem : public UIItem {
  public:
    using UIItem::Init;  // the base's Init stays visible beside these
    engine::Ref<RewardItem> rewardItem;
    engine::Ref<engine::GameObject> claimedObj, claimableObj, lockedObj;

    // The day's claim: the mark and the reward in one step; what it paid.
    virtual std::optional<Reward> ClaimAction() = 0;
    virtual Reward GetMyReward() const = 0;
    virtual CHECKIN_REWARD_STATE GetMyState() const = 0;
    virtual std::string GetMyContent() const = 0;
    virtual void Init();
    void OnClaim();

  protected:
    // The item's widgets on the builder's node.
    static void Build(engine::ui::Builder& b, CheckInRewardItem& item);
};
