/*
 * Shows the packs stored in the player's profile as a grid of cells, with a countdown and a button
 * that trades a watched ad for a new draw. Init is the one full redraw: it resolves the stored
 * codes to packs, hands them to the controller, then updates the button, the count and the timer.
 * It runs on appearing, after an ad refresh and after the day's reset. The screen keeps no copy of
 * the draw, so each redraw reads the profile again.
 */
#include "game/shop/ScreenBlackMarket.h"

#include "engine/objects/GameObject.h"
#include "engine/time/Application.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "game/config/IAPSystem.h"
#include "game/config/enums/ShortcutType.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/core/StringExtensions.h"
#include "game/data/IAPData.h"
#include "game/data/LiveClaimActions.h"
#include "game/data/UserProfile.h"
#include "game/shop/BlackMarketItem.h"
#include "game/shop/ShopTabController.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/TimeUtils.h"
#include "game/ui/UILabel.h"
#include "game/ui/UILocalize.h"

namespace {
UserProfile* Player() {
    // A profile that exists but is not loaded yet counts as none, so callers need only the null
    // test.
    UserProfile* u = UserProfile::Peek();
    return u && u->Loaded ? u : nullptr;
}
}  // namespace

ScreenBlackMarket* ScreenBlackMarket::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenBlackMarket>(UI_PANEL::BlackMarketScreen) : nullptr;
    if (screen) screen->OnAppear(0.0f);
    return screen;
}

void ScreenBlackMarket::Build(engine::ui::Builder& b) {
    PanelLayout::ScreenFrame(b, *this, 0x1A1422FF, "BlackMarket", 0xE0A526FF, &closeButton);
    BlackMarketItem::RegisterTemplate();
    // Three cells a row, two rows, scaled to fit under the title.
    controller = ShopTabController::Make(b, "Cells", 3 * BlackMarketItem::kWidth + 2 * 24,
                                         2 * BlackMarketItem::kHeight + 30, BlackMarketItem::kTemplate,
                                         BlackMarketItem::kWidth, BlackMarketItem::kHeight);
    // Moves and shrinks the grid as a whole, which leaves the right side of the screen to the
    // timer, the count and the ad button.
    b.Pos(-200, -40).Scale(0.78f);
    b.Text("Timer")
        .Size(560, 60)
        .Pos(640, 260)
        .FontSize(34)
        .Align(engine::ui::Center)
        .TextColor(0xC8D2E6FF)
        .RaycastTarget(false)
        .AddTo<UILabel>(&refreshTimerLb);
    b.Text("Count")
        .Size(560, 60)
        .Pos(640, 160)
        .FontSize(36)
        .Bold()
        .Align(engine::ui::Center)
        .RaycastTarget(false)
        .AddTo<UILabel>(&refreshCountLb);
    b.Button("Ads", &adsButton).Size(420, 130).Pos(640, 20).Color(0x27AE60FF);
    PanelLayout::Caption(b, "Refresh", 38);
}

void ScreenBlackMarket::OnAppear(float) {
    UIPanel::OnAppear(0.0f);
    Init();
}

// Packs are copied by value in the order of the stored codes. A code the shop does not know is
// skipped, so there can be fewer cells than codes. Without a profile or shop the controller still
// gets a list, an empty one.
void ScreenBlackMarket::Init() {
    UserProfile* profile = Player();
    std::shared_ptr<IAPSystem> shop = ShopTabController::Shop();
    std::vector<ShopPack> packs;
    if (profile && profile->IAP && shop)
        for (SHOP_PACK code : profile->IAP->BlackMarketPacks)
            if (const ShopPack* pack = shop->GetShopPack(code)) packs.push_back(*pack);
    if (controller) controller->Init(packs);
    CheckReveal();
    UpdateTimer();
}

void ScreenBlackMarket::CheckReveal() {
    const UserProfile* profile = Player();
    std::shared_ptr<IAPSystem> shop = ShopTabController::Shop();
    // The button is settled before the early return below, so it stays right even when the label
    // or the shop is missing.
    if (adsButton)
        adsButton->gameObject()->SetActive(profile && LiveClaimActions::CanRefreshBlackMarket(*profile));
    if (!refreshCountLb || !shop) return;
    const int used = profile && profile->IAP ? profile->IAP->RefreshBlackMarketCount : 0;
    // With a limit of 5 and 2 used, the text gets 3 and 5. The clamp keeps the first number at 0
    // if more were used than the limit allows.
    refreshCountLb->SetText(
        StringExtensions::FillFormat(Localization::Get(std::string_view("RefreshFormat")),
                                     {std::to_string(std::max(0, shop->BlackMarketRefresh - used)),
                                      std::to_string(shop->BlackMarketRefresh)}));
}

void ScreenBlackMarket::UpdateTimer() {
    if (!refreshTimerLb) return;
    const engine::DateTime now = GameClock::Now();
    // Midnight is today's date plus one day: at 21:30 the difference is 2 hours 30 minutes.
    refreshTimerLb->SetText(
        StringExtensions::FillFormat(Localization::Get(std::string_view("RefreshTimerFormat")),
                                     {TimeUtils::ToShortTimeString(now.Date().AddDays(1) - now)}));
}

void ScreenBlackMarket::WatchAds() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    const UserProfile* profile = Player();
    // Tested before the ad starts, so that nobody watches one for a refresh that is already
    // refused.
    if (!profile || !LiveClaimActions::CanRefreshBlackMarket(*profile)) return;
    Context::ShowVideoAds("REFRESH_BLACK_MARKET", &ScreenBlackMarket::OnAdsComplete);
}

// Static because the screen may be closed while the ad plays: the callback holds no pointer to it.
// The refresh is applied to the profile first, and the screen is looked up again only to redraw
// it.
void ScreenBlackMarket::OnAdsComplete() {
    UserProfile* profile = Player();
    // A late ad finds the cells or the day's count moved on: nothing then.
    if (!profile || !Applied(LiveClaimActions::BlackMarketRefresh(*profile))) return;
    if (GUIManager* gui = GUIManager::Peek())
        if (auto* screen = dynamic_cast<ScreenBlackMarket*>(gui->GetPanel(UI_PANEL::BlackMarketScreen));
            screen && screen->IsOpen())
            screen->Init();
    // Runs whether or not the screen is open, since the draw changed either way.
    LocalNotification::RefreshBadge(ShortcutType::BlackMarket);
}

void ScreenBlackMarket::Redraw() {
    // The day's new draw arrives after the reset has run.
    engine::Ref<ScreenBlackMarket> self(this);
    // The panel can close before the deferred call runs, so the reference and IsOpen are tested
    // inside the call, not when it is queued.
    engine::Application::CallLater([self] {
        if (self && self->IsOpen()) self->Init();
    });
}

void ScreenBlackMarket::RegisterEvent() {
    // The cast selects the Close overload that takes no arguments.
    if (closeButton)
        closeButton->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    if (adsButton) adsButton->onClick.AddListener(this, &ScreenBlackMarket::WatchAds);
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->UpdateTimePerSecond.AddListener(this, &ScreenBlackMarket::UpdateTimer);
        hub->OnResetNewDay.AddListener(this, &ScreenBlackMarket::Redraw);
    }
}

// Mirrors RegisterEvent. The hub outlives a single panel's subscription, so each hub listener is
// removed by the same object and method it was added with; a new one there needs its counterpart
// here.
void ScreenBlackMarket::UnregisterEvent() {
    for (engine::ui::Button* button : {closeButton.get(), adsButton.get()})
        if (button) button->onClick.RemoveAllListeners();
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->UpdateTimePerSecond.RemoveListener(this, &ScreenBlackMarket::UpdateTimer);
        hub->OnResetNewDay.RemoveListener(this, &ScreenBlackMarket::Redraw);
    }
}
