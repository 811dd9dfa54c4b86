#pragma once

#include "engine/objects/Ref.h"
#include "game/config/enums/SHOP_TAB.h"
#include "game/ui/UIItem.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Toggle;
class ToggleGroup;
}  // namespace engine::ui
class ShopTabController;

// One tab of a shop screen: a toggle with the tab's name, paired with the
// list that shows the tab's packs while it is selected.
class ShopTabItem : public UIItem {
  public:
    SHOP_TAB Tab = SHOP_TAB::NONE;
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<ShopTabController> controller;
    engine::Ref<engine::GameObject> highlightObj;  // shown while selected
    engine::Ref<UILabel> tabTitle;                 // optional
    engine::Ref<UILabel> tabDesc;                  // optional
    bool HideMyTab = true;                         // the list hides while the tab is not selected

    // A tab button of width x height under the builder's parent (left
    // current), in group, paired with controller.
    static ShopTabItem* Make(engine::ui::Builder& b, SHOP_TAB tab, float width, float height,
                             engine::ui::ToggleGroup* group, ShopTabController* controller);

    using UIItem::Init;
    // Sets the toggle, names the tab, then Select.
    void Init(bool select);
    // Shows the list when selected (or when it never hides); a selected tab
    // fills its list with the tab's packs and names itself in the titles.
    void Select(bool select);
};
