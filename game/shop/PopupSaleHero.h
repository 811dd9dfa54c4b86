#pragma once

#include <array>

#include "engine/objects/Ref.h"
#include "game/shop/PopupSaleBase.h"

namespace engine {
class SkeletonGraphic;
}
class RewardItem;

// The hero sale the moment it starts (the first merge of a legendary hero,
// or an evolution that starts one): the pack around that hero, its
// discount, price and countdown, and the hero itself when it has
// skeletal-animation data.
class PopupSaleHero : public PopupSaleBase {
  public:
    // Covers the rewards of every hero sale pack.
    static constexpr int kRewardCells = 4;

    std::array<engine::Ref<RewardItem>, kRewardCells> reward;
    engine::Ref<engine::SkeletonGraphic> skeHero;

    // Opens the popup for the pack, ending at time.
    static PopupSaleHero* Show(const ShopPack& pack, const engine::DateTime& time);

    UI_PANEL GetID() const override { return UI_PANEL::PopupSaleHero; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    // Cell i shows shown reward i; the title names the hero (the first shown reward).
    void OnAppear(const ShopPack& sale, const engine::DateTime& time);

  private:
    void ShowHero(const std::string& heroCode);
};
