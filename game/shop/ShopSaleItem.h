#pragma once

#include "engine/objects/Ref.h"
#include "engine/platform/DateTime.h"
#include "game/shop/ShopNewbieItem.h"

// A running sale in the shop's sale tab: the hero or level-up badge, the
// rewards, the discount and the time left. Bought through the sale path;
// once its end has passed it counts no more, cannot be bought and asks the
// sale lists to rebuild.
class ShopSaleItem : public ShopNewbieItem {
  public:
    static constexpr const char* kTemplate = "Shop.ShopSaleItem";

    engine::Ref<engine::GameObject> objIconSaleHero;
    engine::Ref<engine::GameObject> objIconSaleLvlUp;
    engine::Ref<UISprite> imgHero;
    engine::Ref<UILabel> txtTime;
    engine::DateTime timeEnd;

    static void RegisterTemplate();

    using ShopNewbieItem::Init;
    void Init(const ShopPack& pack) override;
    void InitTime(const engine::DateTime& end);
    // Redraws the countdown; at the end stops and raises OnReloadShopSale once.
    void UpdateTime();
    void BuyPack() override;
    void CheckAvailable() override;
    bool IsCounting() const { return counting_; }

  protected:
    void BuildMore(engine::ui::Builder& b) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool counting_ = false;
    bool timeSet_ = false;  // an end was given (the default or InitTime)
};
