#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
}
class Reward;
class RewardList;
class UILabel;
class UIListReward;

// The popup of every grant: a title over the reward cells of what was
// granted (already applied by the caller). A tap, the backdrop or the timer
// closes it; closing advances the tutorials that wait for it.
class PopupShowReward : public UIPanel {
  public:
    // Above this many stored entries the full-screen variant shows them.
    static constexpr int kMaxSmallEntries = 3;

    engine::Ref<UILabel> ContentLb;
    engine::Ref<UIListReward> ListItem;
    engine::Ref<engine::ui::Button> Interact;
    engine::Ref<engine::ui::Button> BGInteract;

    // Four or more stored entries go to PopupShowRewardFull.
    static PopupShowReward* Show(const RewardList& rewards, const std::string& content, float duration);
    // One reward always uses this popup.
    static PopupShowReward* Show(const Reward& reward, const std::string& content, float duration);

    UI_PANEL GetID() const override { return UI_PANEL::PopupShowReward; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    // An empty list closes at once; an empty content shows "DefaultRewardTitle";
    // duration > 0 closes after that many seconds.
    void OnAppear(const std::string& content, const RewardList& rewards, float duration);
    // Unwires, then the tutorial that is showing may go on.
    void OnDisappear() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

  protected:
    // The layout: a box of width x height holding cells of cellSize, columns per row.
    void BuildLayout(engine::ui::Builder& b, float width, float height, float cellSize, int columns);
    // Shows the list on popup (nothing without one).
    static PopupShowReward* Open(PopupShowReward* popup, const RewardList& rewards,
                                 const std::string& content, float duration);

  private:
    void AdvanceTutorial();
};
