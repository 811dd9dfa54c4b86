#pragma once

#include <functional>

#include "engine/objects/Ref.h"
#include "game/data/Reward.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Builder;
class Button;
class Image;
}  // namespace engine::ui
class HeroItem;
class RewardItem;
class UILabel;
class UISprite;

// Asks before a trade or black-market buy: what is bought (a hero as its
// card on the rarity's backdrop), its name and the price; confirming runs
// the stored action, closing runs nothing.
class PopupTradeConfirm : public UIPanel {
  public:
    engine::Ref<RewardItem> item;
    engine::Ref<HeroItem> heroItem;
    engine::Ref<engine::ui::Image> heroBg;
    engine::Ref<UILabel> costLb;
    engine::Ref<UISprite> costSpr;
    engine::Ref<UILabel> titleLb;
    engine::Ref<engine::ui::Button> confirmButton;
    engine::Ref<engine::ui::Button> CloseButton;
    engine::Ref<engine::ui::Button> CloseBG;
    std::function<void()> confirmAction;

    // Opens the popup for the reward at the cost (a positive quantity).
    static PopupTradeConfirm* Show(const Reward& reward, const Reward& cost, std::function<void()> action);

    UI_PANEL GetID() const override { return UI_PANEL::PopupTradeConfirm; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void Init(const Reward& reward, const Reward& cost);
    // Click sound, the stored action, then closes.
    void Confirm();

    void RegisterEvent() override;
    void UnregisterEvent() override;
};
