#pragma once

#include <functional>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"
#include "game/config/ConfigReward.h"
#include "game/config/ShopPack.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Builder;
class Button;
}  // namespace engine::ui
class UIItem;
class UILabel;

// What the two timed-sale popups share: the pack and its end, the title,
// the countdown, the discount, the price and the buy and close buttons.
// Buying hands the pack to the grant path and closes the popup either way.
class PopupSaleBase : public UIPanel {
  public:
    ShopPack pack;
    engine::DateTime timeEnd;
    engine::TimeSpan tp;  // what is left, as last drawn

    engine::Ref<UILabel> txtTit;
    engine::Ref<UILabel> txtTime;
    engine::Ref<UILabel> txtSale;
    engine::Ref<UIItem> cost;
    engine::Ref<engine::ui::Button> btnBuy;
    engine::Ref<engine::ui::Button> CloseButton;
    engine::Ref<engine::ui::Button> CloseButton2;

    // "dd\dhh:mm:ss" while at least a day is left, else "hh:mm:ss"; nothing left shows zeros.
    static std::string FormatTimeLeft(engine::TimeSpan left);

    // Redraws the countdown (every second while open); once the end has
    // passed it stops counting, asks the shop lists to rebuild and closes.
    void UpdateTime();
    // The grant path buys the pack; the popup closes whether or not it went through.
    void Buy();
    // Whether the countdown still runs.
    bool IsCounting() const { return counting_; }

    void RegisterEvent() override;
    void UnregisterEvent() override;

  protected:
    // The common appearance, the pack and its end, the discount, the price
    // and the countdown drawn once.
    void OpenSale(const ShopPack& sale, const engine::DateTime& end);
    // The pack's rewards without its buffs, as the player is shown them.
    ConfigRewardList ShownRewards() const;
    // The box of width x height with the title, countdown, discount, price
    // and buttons; content builds the middle of the box.
    void BuildFrame(engine::ui::Builder& b, float width, float height, const std::function<void()>& content);

  private:
    bool counting_ = false;
};
