#pragma once

#include "engine/objects/Ref.h"
#include "game/shop/ShopBasicItem.h"

// A power-up pack: what its mails will bring, and no price once sold out.
class ShopPowerUpItem : public ShopBasicItem {
  public:
    static constexpr const char* kTemplate = "Shop.ShopPowerUpItem";

    engine::Ref<UILabel> txtReward;

    static void RegisterTemplate();

    using ShopBasicItem::Init;
    void Init(const ShopPack& pack) override;
    void CheckAvailable() override;

  protected:
    void BuildMore(engine::ui::Builder& b) override;
};
