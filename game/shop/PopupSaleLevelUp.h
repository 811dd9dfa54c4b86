#pragma once

#include "engine/objects/Ref.h"
#include "game/shop/PopupSaleBase.h"

class UIScrollview;

// The level-up sale the moment the campaign reaches one of its stages: the
// stage's pack as a list of reward rows, its discount, price and countdown.
class PopupSaleLevelUp : public PopupSaleBase {
  public:
    engine::Ref<UIScrollview> rewardView;

    // Opens the popup for the pack, ending at time.
    static PopupSaleLevelUp* Show(const ShopPack& pack, const engine::DateTime& time);

    UI_PANEL GetID() const override { return UI_PANEL::PopupSaleLevelUp; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    // One row per shown reward; the title is the pack's name.
    void OnAppear(const ShopPack& sale, const engine::DateTime& time);
};
