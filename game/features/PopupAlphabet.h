#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/data/Reward.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui
class AlphabetItem;

// The alphabet event: the seven letters, the weekday's five rewards (taken,
// next, to come), the exchange of a full set and the purchase of a missing
// letter once five are held.
class PopupAlphabet : public UIPanel {
  public:
    std::vector<engine::Ref<engine::ui::Image>> listBall;
    std::vector<engine::Ref<AlphabetItem>> listItem;
    engine::Ref<engine::ui::Text> txtCollect, txtNextDay, title;
    engine::Ref<engine::ui::Button> btnCollect, btnBuy, btnClose, btnClose2;
    engine::Ref<engine::ui::RectTransform> content;
    Reward rewardClaim;
    float contentTarget = 0.0f;                   // where the reward row moves to
    static constexpr float kMoveSpeed = 2000.0f;  // units per second

    static PopupAlphabet* Show();

    UI_PANEL GetID() const override { return UI_PANEL::PopupAlphabet; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(float dismissTimer) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    void LoadUI();
    // Moves the reward row at kMoveSpeed until the item is in the middle.
    void MoveToCenter(int index);
    void OnClickBuy();
    void OnBuy();
    void OnClickCollect();
};
