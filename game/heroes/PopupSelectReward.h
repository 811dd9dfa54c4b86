#pragma once

#include "engine/objects/Ref.h"
#include "game/data/Reward.h"
#include "game/data/RewardList.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class UIListReward;

// A choose-one box: the player picks one entry of the box's table, granted
// once per box used; closing spends nothing.
class PopupSelectReward : public UIPanel {
  public:
    static constexpr const char* kChoiceTemplate = "Heroes.SelectRewardChoice";

    engine::Ref<engine::ui::Button> btnClose, btnClose2, btnClaimEnable;
    engine::Ref<engine::ui::Text> txtTitle;
    engine::Ref<engine::GameObject> btnClaimDisable;
    engine::Ref<UIListReward> ListItem;
    RewardList myRewards;
    Reward myBox;  // the boxes spent, as a negative quantity
    int CurrentIndexSelected = -1;

    static PopupSelectReward* Show(const Reward& box, const RewardList& rewards);
    // Answers the choice cells (ProgressionLinks::SelectReward).
    static void Connect();
    // The choice cell: a reward cell, its name and its toggle.
    static void RegisterChoiceTemplate();

    UI_PANEL GetID() const override { return UI_PANEL::PopupSelectReward; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(const Reward& box, const RewardList& rewards);
    void RegisterEvent() override;
    void UnregisterEvent() override;

    void Select(int index);
    void Claim();
};
