/*
 * Builds five trade tabs, each with a list of ShopTradeItem rows, and selects one when the screen
 * appears. Build makes the lists first and then a tab item for each, joined by index. Both ways of
 * opening end in the OnAppear overload that takes a tab, which sets the state of every tab in one
 * pass.
 */
#include "game/shop/ScreenTradeCenter.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ToggleGroup.h"
#include "game/shop/ShopBasicItem.h"
#include "game/shop/ShopTabController.h"
#include "game/shop/ShopTabItem.h"
#include "game/shop/ShopTradeItem.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/Shortcut.h"
#include "game/ui/UILabel.h"
#include "game/ui/UILocalize.h"

ScreenTradeCenter* ScreenTradeCenter::Show(SHOP_TAB shopTab) {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenTradeCenter>(UI_PANEL::TradeCenterScreen) : nullptr;
    if (screen) screen->OnAppear(shopTab);
    return screen;
}

void ScreenTradeCenter::Build(engine::ui::Builder& b) {
    PanelLayout::ScreenFrame(b, *this, 0x13202AFF, "TradeCenter", 0x8EF5A2FF, &closeButton);
    ShopTradeItem::RegisterTemplate();
    UILabel* title = nullptr;
    // Only a title label is requested; this screen has no description, so tabDesc is not set on
    // its tabs.
    ShopTabItem::MakeTitles(b, &title, nullptr);
    // The array gives the order of the column, and its index also matches a tab to its list below,
    // so both loops must follow the same order.
    const SHOP_TAB tabs[] = {SHOP_TAB::NOVICE_TRADE, SHOP_TAB::EXPERT_TRADE, SHOP_TAB::UNION_TRADE,
                             SHOP_TAB::BP_TRADE, SHOP_TAB::TOKEN_TRADE};
    std::vector<ShopTabController*> lists;
    for (SHOP_TAB tab : tabs) {
        lists.push_back(ShopTabController::Make(b, std::string("List") + std::string(EnumName(tab)), 1560,
                                                800, ShopTradeItem::kTemplate, ShopBasicItem::kWidth,
                                                ShopBasicItem::kHeight));
        // All lists share one position and start inactive, so they do not cover each other.
        b.Pos(150, -80).Active(false);
    }
    engine::ui::ToggleGroup* group = nullptr;
    b.Node("Tabs").Size(280, 600).Pos(-790, 100).Column(6).AddTo<engine::ui::ToggleGroup>(&group);
    b.Children([&] {
        for (std::size_t i = 0; i < lists.size(); ++i) {
            ShopTabItem* item = ShopTabItem::Make(b, tabs[i], 280, 78, group, lists[i]);
            item->tabTitle = title;
            listTab.emplace_back(item);
        }
    });
}

void ScreenTradeCenter::OnAppear(float) {
    OnAppear(Shortcut::shopTab == SHOP_TAB::NONE ? SHOP_TAB::NOVICE_TRADE : Shortcut::shopTab);
}

void ScreenTradeCenter::OnAppear(SHOP_TAB shopTab) {
    UIPanel::OnAppear(0.0f);
    // Selecting and deselecting happen together; a tab outside the five leaves none selected.
    for (auto& tab : listTab)
        if (tab) tab->Init(tab->Tab == shopTab);
}

void ScreenTradeCenter::RegisterEvent() {
    if (closeButton)
        closeButton->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
}

void ScreenTradeCenter::UnregisterEvent() {
    if (closeButton) closeButton->onClick.RemoveAllListeners();
}
