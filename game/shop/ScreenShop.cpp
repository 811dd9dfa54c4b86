/*
 * Builds the shop's tabs with their pack lists and decides which tab is open. Build creates every
 * list once at the same position and ties each to a tab item; opening the screen then hides the
 * newbie or sale tab if needed and passes the request through ChooseTab to Init. Init is the
 * single place where the selection changes, and it works only on the tabs still in listTab. While
 * events are registered, a tick each second refreshes the freebie indicator, and a sale reload
 * shows or hides the sale tab.
 */
#include "game/shop/ScreenShop.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ToggleGroup.h"
#include "game/config/ConfigManager.h"
#include "game/config/IAPSystem.h"
#include "game/config/SubsystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/data/IAPData.h"
#include "game/data/OtherData.h"
#include "game/data/UserProfile.h"
#include "game/shop/ShopBasicItem.h"
#include "game/shop/ShopDailyBonusItem.h"
#include "game/shop/ShopDailyItem.h"
#include "game/shop/ShopNewbieItem.h"
#include "game/shop/ShopPowerUpItem.h"
#include "game/shop/ShopSaleItem.h"
#include "game/shop/ShopSubItem.h"
#include "game/shop/ShopTabDailyController.h"
#include "game/shop/ShopTabItem.h"
#include "game/shop/ShopTabPowerUpController.h"
#include "game/shop/ShopTabSaleController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/Shortcut.h"
#include "game/ui/TimeUtils.h"
#include "game/ui/UILabel.h"
#include "game/ui/UILocalize.h"
#include "game/ui/UIScrollview.h"

namespace {

constexpr float kListWidth = 1560.0f;
constexpr float kListHeight = 800.0f;

UserProfile* Player() {
    UserProfile* u = UserProfile::Peek();
    return u && u->Loaded ? u : nullptr;
}

}  // namespace

ScreenShop* ScreenShop::Show(SHOP_TAB shopTab) {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenShop>(UI_PANEL::ShopScreen) : nullptr;
    if (screen) screen->OnAppear(shopTab);
    return screen;
}

// HERO_PACK doubles as the default request, so it alone is redirected, and a sale wins over newbie
// packs. HERO_PACK with both present gives SALE_PACK, with only a newbie pack left NEWBIE_PACK,
// while DIAMOND_PACK stays as asked.
SHOP_TAB ScreenShop::ChooseTab(SHOP_TAB requested, bool saleRuns, bool newbieLeft) {
    if (requested != SHOP_TAB::HERO_PACK) return requested;
    if (saleRuns) return SHOP_TAB::SALE_PACK;
    return newbieLeft ? SHOP_TAB::NEWBIE_PACK : SHOP_TAB::HERO_PACK;
}

// One pack without a record is enough to return true. An empty pack list gives false.
bool ScreenShop::NewbiePackLeft() {
    const UserProfile* profile = Player();
    if (!profile || !profile->IAP) return false;
    for (const ShopPack& pack : ShopTabController::PacksOf(SHOP_TAB::NEWBIE_PACK))
        if (!profile->IAP->GetPack(pack.CodeName)) return true;
    return false;
}

void ScreenShop::Build(engine::ui::Builder& b) {
    PanelLayout::ScreenFrame(b, *this, 0x141B2AFF, "ShopLb", 0xFFD966FF, &closeButton);
    // The row templates are registered before the lists, which refer to them by name.
    ShopBasicItem::RegisterTemplate();
    ShopDailyItem::RegisterTemplate();
    ShopDailyBonusItem::RegisterTemplate();
    ShopNewbieItem::RegisterTemplate();
    ShopPowerUpItem::RegisterTemplate();
    ShopSaleItem::RegisterTemplate();
    ShopSubItem::RegisterTemplate();
    engine::GameObject* highlight = nullptr;
    b.Button("Freebie", &freebieButton).Size(360, 90).Pos(560, 470).Color(0x3F6FD8FF).Children([&] {
        b.Image("Highlight").Stretch(-6).Color(0xFFD94080).RaycastTarget(false).Bind(&highlight);
        b.Text("Gift")
            .Size(150, 80)
            .Pos(-95, 0)
            .FontSize(30)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::Freebie); });
        b.Text("Time")
            .Size(190, 80)
            .Pos(80, 0)
            .FontSize(30)
            .Align(engine::ui::Center)
            .TextColor(0x8EF5A2FF)
            .RaycastTarget(false)
            .AddTo<UILabel>(&freebieDurationLb);
    });
    // The builder binds to a plain pointer, so the result is copied into the member once the
    // button's children are built.
    freebieHighlight = highlight;

    UILabel* title = nullptr;
    UILabel* desc = nullptr;
    // One title and one description label serve the whole screen; the tab items all receive the
    // same two pointers further down.
    ShopTabItem::MakeTitles(b, &title, &desc);

    // The lists, one per tab, all in the same place.
    auto list = [&](ShopTabController* c) {
        // Pos acts on the builder's current node, not on the argument, so a list must be passed in
        // before another node is built with the same builder.
        b.Pos(150, -80);
        return c;
    };
    // Only the tab and the row template vary here; the cell size is that of ShopBasicItem for
    // every list.
    auto basic = [&](SHOP_TAB tab, const char* row) {
        return list(ShopTabController::Make(b, std::string("List") + std::string(EnumName(tab)), kListWidth,
                                            kListHeight, row, ShopBasicItem::kWidth, ShopBasicItem::kHeight));
    };
    // Unlike the basic lists, these get their rows during Build, one for each pack configured for
    // the tab at that moment.
    auto fixed = [&](SHOP_TAB tab) {
        auto* c = ShopTabController::Make<ShopTabDailyController>(
            b, std::string("List") + std::string(EnumName(tab)), kListWidth, kListHeight,
            ShopDailyItem::kTemplate, ShopBasicItem::kWidth, ShopBasicItem::kHeight);
        c->MakeRows(static_cast<int>(ShopTabController::PacksOf(tab).size()));
        return list(c);
    };
    // Pairs a tab with its list. The order in which pairs are pushed becomes the order of the tab
    // column and of listTab.
    struct TabList {
        SHOP_TAB tab;
        ShopTabController* list;
    };
    std::vector<TabList> tabs;
    tabs.push_back({SHOP_TAB::SALE_PACK, list(ShopTabController::Make<ShopTabSaleController>(
                                             b, "ListSale", kListWidth, kListHeight, ShopSaleItem::kTemplate,
                                             ShopBasicItem::kWidth, ShopBasicItem::kHeight))});
    tabs.push_back({SHOP_TAB::NEWBIE_PACK, basic(SHOP_TAB::NEWBIE_PACK, ShopNewbieItem::kTemplate)});
    tabs.push_back({SHOP_TAB::HERO_PACK, basic(SHOP_TAB::HERO_PACK, ShopBasicItem::kTemplate)});
    tabs.push_back({SHOP_TAB::DIAMOND_PACK, basic(SHOP_TAB::DIAMOND_PACK, ShopBasicItem::kTemplate)});
    tabs.push_back({SHOP_TAB::SUBSCRIPTION, basic(SHOP_TAB::SUBSCRIPTION, ShopSubItem::kTemplate)});
    // Not the same tab as POWERUP_PACK below: this one uses the plain controller and basic cards,
    // the other has its own controller and row type.
    tabs.push_back(
        {SHOP_TAB::POWER_UP_RESOURCE, basic(SHOP_TAB::POWER_UP_RESOURCE, ShopBasicItem::kTemplate)});
    auto* powerUp = ShopTabController::Make<ShopTabPowerUpController>(
        b, "ListPowerUp", kListWidth, kListHeight, ShopPowerUpItem::kTemplate, ShopBasicItem::kWidth,
        ShopBasicItem::kHeight);
    powerUp->MakeRows();
    tabs.push_back({SHOP_TAB::POWERUP_PACK, list(powerUp)});
    tabs.push_back({SHOP_TAB::DAILY_PACK, fixed(SHOP_TAB::DAILY_PACK)});
    tabs.push_back({SHOP_TAB::WEEKLY_PACK, fixed(SHOP_TAB::WEEKLY_PACK)});
    tabs.push_back({SHOP_TAB::MONTHLY_PACK, fixed(SHOP_TAB::MONTHLY_PACK)});
    // The helper returns the base pointer, but it created a ShopTabDailyController, so the
    // downcast holds. It is needed to reach the scroll view's root.
    auto* bonus = static_cast<ShopTabDailyController*>(fixed(SHOP_TAB::DAILY_BONUS_PACK));
    // The free claim stands after the three packs it asks for.
    if (bonus->scrollView && bonus->scrollView->Root)
        engine::ui::Builder(*bonus->scrollView->Root->gameObject()).Instance(ShopDailyBonusItem::kTemplate);
    tabs.push_back({SHOP_TAB::DAILY_BONUS_PACK, bonus});

    engine::ui::ToggleGroup* group = nullptr;
    b.Node("Tabs").Size(280, 920).Pos(-790, -60).Column(6).AddTo<engine::ui::ToggleGroup>(&group);
    b.Children([&] {
        for (const TabList& t : tabs) {
            ShopTabItem* item = ShopTabItem::Make(b, t.tab, 280, 78, group, t.list);
            item->tabTitle = title;
            item->tabDesc = desc;
            listTab.emplace_back(item);
            if (t.tab == SHOP_TAB::NEWBIE_PACK) shopTabNewbie = item;
            if (t.tab == SHOP_TAB::SALE_PACK) shopTabSale = item;
            // The lists overlap, so each starts hidden; otherwise they would be drawn over one
            // another.
            if (t.list) t.list->gameObject()->SetActive(false);
        }
    });
}

// NONE means navigation asked for no particular tab. HERO_PACK then lets ChooseTab put a sale or
// newbie tab first.
void ScreenShop::OnAppear(float) {
    OnAppear(Shortcut::shopTab == SHOP_TAB::NONE ? SHOP_TAB::HERO_PACK : Shortcut::shopTab);
}

void ScreenShop::OnAppear(SHOP_TAB shopTab) {
    UIPanel::OnAppear(0.0f);
    // Done at most once per panel, guarded by isHideNewbie. After the erase, Init no longer
    // reaches this tab and could not deselect it, so its list has to be switched off here by hand.
    if (!isHideNewbie && !NewbiePackLeft() && shopTabNewbie) {
        std::erase(listTab, shopTabNewbie);
        shopTabNewbie->gameObject()->SetActive(false);
        if (shopTabNewbie->controller) shopTabNewbie->controller->gameObject()->SetActive(false);
        isHideNewbie = true;
    }
    const bool saleRuns = ShopTabSaleController::AnySaleRuns();
    if (shopTabSale) shopTabSale->gameObject()->SetActive(saleRuns);
    // Without a sale the selection first moves to HERO_PACK, away from the tab just hidden; the
    // call after it settles the final tab.
    if (!saleRuns) Init(SHOP_TAB::HERO_PACK);
    // The flag is tested first, so the packs are not scanned again once the newbie tab is gone.
    Init(ChooseTab(shopTab, saleRuns, !isHideNewbie && NewbiePackLeft()));
}

// Every remaining tab is told whether it is the chosen one, so the old tab is deselected in the
// same pass. A tab that is not in listTab leaves none selected.
void ScreenShop::Init(SHOP_TAB shopTab) {
    for (auto& tab : listTab)
        if (tab) tab->Init(tab->Tab == shopTab);
    UpdateFreebie();
}

// The selection is not stored: it is read from the highlight objects, and the first active one in
// listTab order decides.
SHOP_TAB ScreenShop::SelectedTab() const {
    for (const auto& tab : listTab)
        if (tab && tab->highlightObj && tab->highlightObj->activeSelf()) return tab->Tab;
    return SHOP_TAB::NONE;
}

void ScreenShop::CheckSaleTab() {
    const bool saleRuns = ShopTabSaleController::AnySaleRuns();
    if (!shopTabSale) return;
    // Read before SetActive changes it. Otherwise a sale that has just ended would look like one
    // that was never shown, and the move to the hero tab would not happen.
    const bool shown = shopTabSale->gameObject()->activeSelf();
    shopTabSale->gameObject()->SetActive(saleRuns);
    // A sale that starts only reveals its tab; the player's current tab stays selected.
    if (shown && !saleRuns) Init(SHOP_TAB::HERO_PACK);
}

void ScreenShop::UpdateFreebie() {
    const UserProfile* profile = Player();
    const ConfigManager* cfg = ConfigManager::Peek();
    const SubsystemConfig* sub = cfg ? cfg->SubsystemCfg.get() : nullptr;
    const int rows = sub ? static_cast<int>(sub->FreebieRewardCodeName.size()) : 0;
    // FreebieIndex is compared with the number of configured rows: with 3 rows, index 2 still has
    // a gift left and index 3 has none. A missing configuration counts as 0 rows.
    const bool left = profile && profile->Other && profile->Other->FreebieIndex < rows;
    if (freebieHighlight) freebieHighlight->SetActive(left);
    if (!freebieDurationLb) return;
    const engine::DateTime now = GameClock::Now();
    // The time shown is what remains of the current day, so 22:15 leaves 1 hour 45 minutes.
    freebieDurationLb->SetText(left ? Localization::Get(std::string_view("NewLb"))
                                    : TimeUtils::ToShortTimeString(now.Date().AddDays(1) - now));
}

void ScreenShop::Close() {
    GoBack();
}

void ScreenShop::RegisterEvent() {
    if (closeButton)
        closeButton->onClick.AddListener(this, static_cast<void (ScreenShop::*)()>(&ScreenShop::Close));
    // This listener is a lambda with no owner, so it cannot be removed by object and method like
    // the hub's; RemoveAllListeners in UnregisterEvent clears it.
    if (freebieButton) freebieButton->onClick.AddListener([] { Shortcut::GoTo(ShortcutType::Freebie); });
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->UpdateTimePerSecond.AddListener(this, &ScreenShop::UpdateFreebie);
        hub->OnReloadShopSale.AddListener(this, &ScreenShop::CheckSaleTab);
    }
}

void ScreenShop::UnregisterEvent() {
    for (engine::ui::Button* button : {closeButton.get(), freebieButton.get()})
        if (button) button->onClick.RemoveAllListeners();
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->UpdateTimePerSecond.RemoveListener(this, &ScreenShop::UpdateFreebie);
        hub->OnReloadShopSale.RemoveListener(this, &ScreenShop::CheckSaleTab);
    }
}
