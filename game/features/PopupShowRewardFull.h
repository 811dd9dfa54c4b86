/*
 * Declares a larger reward popup that replaces the layout, the panel id and the Show functions,
 * and inherits the rest of its behaviour.
 */
#pragma once

#include "game/features/PopupShowReward.h"

// The full-screen reward popup, with room for many cells.
class PopupShowRewardFull : public PopupShowReward {
  public:
    static PopupShowReward* Show(const RewardList& rewards, const std::string& content, float duration);
    static PopupShowReward* Show(const Reward& reward, const std::string& content, float duration);

    UI_PANEL GetID() const override { return UI_PANEL::PopupShowRewardFull; }
    void Build(engine::ui::Builder& b) override;
};
