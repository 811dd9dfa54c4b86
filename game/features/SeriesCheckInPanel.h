#pragma once

#include "engine/objects/Ref.h"
#include "game/data/CheckInActions.h"
#include "game/features/CheckInPanel.h"

// A fixed check-in series: one item per day, the last one (the series'
// final reward) drawn apart in FinalRewardItem; a CLAIMABLE day can be
// claimed, CLAIMED ones are marked.
class SeriesCheckInPanel : public CheckInPanel {
  public:
    engine::Ref<CheckInItem> FinalRewardItem;

    // The grid and the final item apart.
    static void BuildSeries(engine::ui::Builder& b, SeriesCheckInPanel& panel);

    bool HasUnclaimedReward() const override;
    void CreateItems() override;
    void Refresh() override;

  protected:
    virtual CheckInActions::Series series() const = 0;
};
