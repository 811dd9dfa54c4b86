#pragma once

#include "engine/objects/Ref.h"
#include "game/shop/ShopBasicItem.h"

namespace engine {
class GameObject;
}
class UIScrollview;

// A newbie pack: its rewards as reward cells and its discount badge.
class ShopNewbieItem : public ShopBasicItem {
  public:
    static constexpr const char* kTemplate = "Shop.ShopNewbieItem";

    engine::Ref<UIScrollview> listHero;  // one ShopHeroItem per reward
    engine::Ref<engine::GameObject> objSale;
    engine::Ref<UILabel> txtSale;

    static void RegisterTemplate();

    using ShopBasicItem::Init;
    void Init(const ShopPack& pack) override;
    // Also hides the badge once sold out.
    void CheckAvailable() override;

  protected:
    void BuildMore(engine::ui::Builder& b) override;
    // One cell per reward, the count as decimal text.
    void ShowCells();
    // The badge with the discount, unless it is empty or "0" or `hide`.
    void ShowSaleBadge(bool hide);
};
