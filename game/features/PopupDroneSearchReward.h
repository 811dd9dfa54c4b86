/*
 * Declares the drone reward popup: Build fills the Ref fields, and the OnAppear overload taking
 * rewards fills the cells. Show does the opening in the right order, panel first and rewards
 * second.
 */
#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/data/DroneRewardData.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui
class RewardItem;

// The rewards a search rolled, the claimed ones dimmed.
class PopupDroneSearchReward : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> btnClose, btnClose2, btnConfirm;
    engine::Ref<engine::ui::Text> txtTitle;
    engine::Ref<engine::ui::RectTransform> tfListItem;
    // Grows to the longest list shown and is not shrunk; an entry is null if its cell could not be
    // made.
    std::vector<engine::Ref<RewardItem>> cells;

    static PopupDroneSearchReward* Show(const std::vector<DroneRewardData>& rewards);

    UI_PANEL GetID() const override { return UI_PANEL::PopupDroneSearchReward; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(const std::vector<DroneRewardData>& rewards);
    void RegisterEvent() override;
    void UnregisterEvent() override;
    void OnClickButton();
};
