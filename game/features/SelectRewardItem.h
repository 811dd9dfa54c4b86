#pragma once

#include "engine/objects/Ref.h"
#include "game/features/RewardItem.h"

namespace engine::ui {
class Toggle;
}
class UILabel;
class UIPanel;

// The choose-one cell of the choose-one box: a reward cell with its
// localized name and a toggle of the popup's toggle group.
class SelectRewardItem : public RewardItem {
  public:
    engine::Ref<UILabel> rewardName;
    engine::Ref<engine::ui::Toggle> Toggle;
    engine::Ref<UIPanel> popup;  // the choose-one popup, found when the cell comes up

    using RewardItem::InteractAction;
    // The reward cell, its name, and the toggle set off and listening.
    void Init(const Reward& reward) override;
    // Switched on: the popup picks this row.
    void InteractAction(bool isOn);

  protected:
    void BindGlobalSync() override;
};
