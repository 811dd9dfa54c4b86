#pragma once

#include "engine/objects/Ref.h"
#include "engine/platform/DateTime.h"
#include "game/config/enums/SHOP_LIMITED.h"
#include "game/shop/ShopBasicItem.h"

class UIScrollview;

// A daily, weekly or monthly pack: its rewards as text lines and the time
// left until the pack's period resets.
class ShopDailyItem : public ShopBasicItem {
  public:
    static constexpr const char* kTemplate = "Shop.ShopDailyItem";

    engine::Ref<UIScrollview> scrollView;  // one line per reward
    engine::Ref<UILabel> txtTime;
    SHOP_LIMITED typeItem = SHOP_LIMITED::DAYLY;

    static void RegisterTemplate();

    using ShopBasicItem::Init;
    // The period follows the pack's tab.
    void Init(const ShopPack& pack) override;
    // Redraws the countdown.
    void UpdateTime();
    // When the period of typeItem ends: the next local midnight, or the
    // weekly or monthly reset the new day keeps.
    engine::DateTime PeriodEnd() const;

  protected:
    void BuildMore(engine::ui::Builder& b) override;
    void OnEnable() override;
    void OnDisable() override;
};
