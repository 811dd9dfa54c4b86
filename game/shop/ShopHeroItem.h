#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "game/ui/UIItem.h"

namespace engine::ui {
class Builder;
}
class RewardItem;

// A reward cell of the newbie and sale rows: the reward's picture, its name
// and "x" with the count.
class ShopHeroItem : public UIItem {
  public:
    static constexpr const char* kTemplate = "Shop.ShopHeroItem";
    static constexpr float kWidth = 110.0f;
    static constexpr float kHeight = 150.0f;

    engine::Ref<RewardItem> reward;
    engine::Ref<UILabel> txtName;
    engine::Ref<UILabel> txtCount;

    static void RegisterTemplate();
    void Build(engine::ui::Builder& b);

    using UIItem::Init;
    void Init(const std::string& codeName, const std::string& count);
};
