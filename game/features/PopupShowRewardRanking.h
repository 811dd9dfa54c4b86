/*
 * Declares the ranking result popup. Show creates it and forwards its arguments to OnAppear, which
 * fills the widgets that Build has stored in the references.
 */
#pragma once

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class RewardList;
class UIListReward;

// What a finished ranking season granted, with the stage and the share reached.
class PopupShowRewardRanking : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> btnClose;
    engine::Ref<engine::ui::Text> txtStage, txtPercent, txtOverPercent;
    engine::Ref<UIListReward> ListItem;

    static PopupShowRewardRanking* Show(const RewardList& rewards, int stage, float percent,
                                        float percentTaken);

    UI_PANEL GetID() const override { return UI_PANEL::PopupShowRewardRanking; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    // Both percentages are on a 0 to 100 scale, as they are shown without conversion. The list is
    // taken by reference and read during the call.
    void OnAppear(const RewardList& rewards, int stage, float percent, float percentTaken);
    void RegisterEvent() override;
    void UnregisterEvent() override;
};
