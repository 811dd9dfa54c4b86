#pragma once

#include "engine/objects/Ref.h"
#include "game/ui/UIItem.h"

namespace engine::ui {
class Builder;
class Image;
}  // namespace engine::ui
class RewardItem;

// One reward row of the level-up sale: the reward cell, its localized
// name and a stripe behind every second row.
class SaleLevelUpItem : public UIItem {
  public:
    static constexpr const char* kTemplate = "Shop.SaleLevelUpItem";
    static constexpr float kWidth = 860.0f;
    static constexpr float kHeight = 130.0f;

    engine::Ref<RewardItem> rewardItem;
    engine::Ref<UILabel> txtName;
    engine::Ref<engine::ui::Image> imgBg;

    // Registers the row's template once.
    static void RegisterTemplate();

    using UIItem::Init;
    // The reward with its name; the stripe shows on odd indices only.
    void Init(const Reward& reward, int index);

  private:
    void Build(engine::ui::Builder& b);
};
