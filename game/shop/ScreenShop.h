#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/SHOP_TAB.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Button;
}  // namespace engine::ui
class ShopTabItem;
class UILabel;

// The shop: a tab per kind of pack, each with its list of pack rows. The
// newbie tab goes for the rest of the run once every newbie pack is
// bought, the sale tab shows only while a sale runs, and the freebie
// indicator says whether today's free gifts are left.
class ScreenShop : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> closeButton;
    std::vector<engine::Ref<ShopTabItem>> listTab;
    engine::Ref<ShopTabItem> shopTabNewbie;
    engine::Ref<ShopTabItem> shopTabSale;
    engine::Ref<UILabel> freebieDurationLb;
    engine::Ref<engine::GameObject> freebieHighlight;
    engine::Ref<engine::ui::Button> freebieButton;
    bool isHideNewbie = false;

    // Opens the shop at the tab (HERO_PACK: the sale or newbie tab when there is one).
    static ScreenShop* Show(SHOP_TAB shopTab);
    // The tab a request opens at, given whether a sale runs and a newbie pack is left.
    static SHOP_TAB ChooseTab(SHOP_TAB requested, bool saleRuns, bool newbieLeft);

    UI_PANEL GetID() const override { return UI_PANEL::ShopScreen; }
    void Build(engine::ui::Builder& b) override;
    // From navigation: the tab it asked for.
    void OnAppear(float dismissTimer = 0.0f) override;
    void OnAppear(SHOP_TAB shopTab);
    // Selects exactly the tab given; redraws the freebie indicator.
    void Init(SHOP_TAB shopTab);
    // Back to the screen below.
    void Close() override;
    using UIPanel::Close;
    // Freebie indicator: "new" while gifts are left today, else the time to midnight.
    void UpdateFreebie();
    // Shows the sale tab while a sale runs; when the last one ended, the hero tab.
    void CheckSaleTab();
    // The selected tab (NONE when none is).
    SHOP_TAB SelectedTab() const;
    // Some newbie pack has no purchase record.
    static bool NewbiePackLeft();

    void RegisterEvent() override;
    void UnregisterEvent() override;
};
