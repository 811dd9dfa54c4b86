#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "game/data/RewardList.h"
#include "game/shop/ShopBasicItem.h"

namespace engine::ui {
class Button;
}
class RewardItem;
class UITweener;

// One cell of the black market's daily draw: hidden under a cover until
// tapped, then its offer (a drawn epic or legendary hero, or the pack's
// rewards) can be bought after a confirmation.
class BlackMarketItem : public ShopBasicItem {
  public:
    static constexpr const char* kTemplate = "Shop.BlackMarketItem";
    static constexpr int kHeroStar = 4;

    engine::Ref<RewardItem> rewardItem;
    engine::Ref<engine::ui::Image> bgSprite;
    std::vector<engine::Color> listBG;  // best, hot, other
    engine::Ref<engine::ui::Image> cover;
    std::vector<engine::Color> listCover;
    engine::Ref<UITweener> tweener;
    engine::Ref<engine::ui::Button> revealBtn;
    RewardList myReward;

    static void RegisterTemplate();

    using ShopBasicItem::Init;
    void Init(const ShopPack& pack) override;
    // The cover's tap: reveals the cell once, saved.
    void Reveal();
    bool IsRevealed() const;
    // Nothing while sold out or covered; else the confirmation.
    void BuyPack() override;

  protected:
    void BuildMore(engine::ui::Builder& b) override;
};
