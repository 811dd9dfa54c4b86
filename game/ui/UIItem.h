#pragma once

#include <cstdint>
#include <string>

#include "engine/objects/Ref.h"
#include "game/core/SyncBehaviour.h"

namespace engine::ui {
class Button;
}
class Reward;
class ShowTooltipItem;
class UILabel;
class UISprite;

// The item row of every list: an icon named after the item's code name, a
// quantity and a tooltip trigger. The base of the feature rows.
class UIItem : public SyncBehaviour {
  public:
    engine::Ref<UISprite> ItemIcon;
    engine::Ref<UILabel> QuantityLb;
    engine::Ref<ShowTooltipItem> TooltipItem;
    engine::Ref<engine::ui::Button> Interaction;
    std::string CodeName;
    int ItemIndex = 0;  // the row's position in its list
    bool PixelPerfect = false;

    // Shows the item: quantity with group separators, the icon of the code
    // name (native size with PixelPerfect), the tooltip keyed by the code name.
    void Init(const std::string& codeName, std::int64_t quantity);
    // Shows a reward (its code name and quantity); reward rows refine it.
    virtual void Init(const Reward& reward);
};
