#pragma once

#include "engine/objects/Ref.h"
#include "game/shop/ShopBasicItem.h"

class UIScrollview;

// A subscription: how long it lasts and its instant, permanent and daily
// rewards as text lines.
class ShopSubItem : public ShopBasicItem {
  public:
    static constexpr const char* kTemplate = "Shop.ShopSubItem";

    engine::Ref<UILabel> duration;
    engine::Ref<UIScrollview> scrollView;

    static void RegisterTemplate();

    using ShopBasicItem::Init;
    void Init(const ShopPack& pack) override;
    // The lines for the pack: buffs as permanent, the rest instant, and the
    // premium daily rewards when the pack holds the premium daily buff.
    static std::vector<std::string> Lines(const RewardList& rewards);

  protected:
    void BuildMore(engine::ui::Builder& b) override;
};
