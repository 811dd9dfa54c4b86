/*
 * Runs the popup that sells a production boost for a watched ad, gems or a ticket. Opening it
 * loads each card's config, then RecoverData reads the end time, works out the seconds left and
 * hands them to the card of the running kind. A tap goes through Buy, which refuses a lower kind
 * than the running one, then through the ad or a confirmation to ProductionActions::BuyBoost.
 * Bought turns the outcome into a warning or a redraw. While registered, a one second tick counts
 * the active card down and a resource event refreshes the ticket count.
 */
#include "game/modes/production/PopupProductionBoost.h"

#include <cmath>
#include <string>

#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/ProductConfig.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/config/enums/RESOURCE.h"
#include "game/config/enums/ShortcutType.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/data/ProductData.h"
#include "game/data/UserProfile.h"
#include "game/features/MainScreenStyle.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/UILocalize.h"

namespace {
using engine::ui::Align;
using K = KEY_LOCALIZATION;
using S = MainScreenStyle;

// Null while no ConfigManager exists or it has no product config, so each caller has its own
// fallback.
const ProductConfig* Product() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->ProductCfg.get() : nullptr;
}

void NotEnough() {
    AudioAssistant::Shot(TYPE_SOUND::NOT_ENOUGH_CURENCY);
    PopupWarning::Show(Localization::Get(K::INSUFFICIENT_RESOURCES_WARNING), 2.0f);
}

}  // namespace

// Registers nothing itself: it builds or fetches the panel, then runs OnAppear with a dismiss
// timer of 0. Returns null when there is no GUIManager or the panel could not be made.
PopupProductionBoost* PopupProductionBoost::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupProductionBoost>(UI_PANEL::PopupProductionBoost) : nullptr;
    if (popup) popup->OnAppear(0);
    return popup;
}

void PopupProductionBoost::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    animInTime = 0.25f;
    b.Button("Background", &BackgroundButton).Stretch().Color(0x000000B4);
    b.Image("Box").Size(1720, 900).Color(0x1B2438F5).Children([&] {
        b.Text("Title")
            .Size(900, 90)
            .Pos(0, 390)
            .FontSize(60)
            .Bold()
            .Align(Align::Center)
            .TextColor(S::kYellow)
            .RaycastTarget(false)
            .With<UILocalize>([](UILocalize& l) { l.SetKey(K::ProductionBoost); });
        b.Button("Close", &CloseButton).Size(90, 90).Pos(805, 400).Color(0xC0392BFF);
        PanelLayout::LabelOf(b, "X");
        // The cards are 520 wide and centred 560 apart, which leaves gaps of 40; the outer edges
        // at 820 stay inside the box's half width of 860.
        WatchAd.Build(b, "WatchAd", {-560, -20}, 0x2A3A5CFF);
        UseGem.Build(b, "UseGem", {0, -20}, 0x3A2A5CFF);
        UseTicket.Build(b, "UseTicket", {560, -20}, 0x2A5C4AFF);
        // The gem cost and the ticket count belong to the box, because all three cards share one
        // layout. Their x of 0 and 560 repeats the x of the gem and ticket cards, so move them
        // together.
        S::Caption(b, "GemCost", &txtCost25, {200, 50}, Align::Center, {0, -180}, 36, Align::Center,
                   S::kYellow, true);
        S::Caption(b, "TicketOwned", &TicketOwnedText, {480, 50}, Align::Center, {560, -180}, 32,
                   Align::Center, S::kCaptionColour);
    });
}

void PopupProductionBoost::OnAppear(float dismissTimer) {
    UIPanel::OnAppear(dismissTimer);
    UserProfile* user = UserProfile::Instance();
    productData = user ? user->Production.get() : nullptr;
    const ProductConfig* cfg = Product();
    // A kind without a config row gets a neutral one: effect 1, no duration and no stack. It still
    // carries its type, because HasHigherTypeInUse compares the type held by the card.
    auto row = [&](PRODUCT_BOOST_TYPE t) {
        std::optional<BoostCfg> c = cfg ? cfg->GetBoostCfg(t) : std::nullopt;
        return c ? *c : BoostCfg{t, 1.0f, 0, 0};
    };
    // The cards need their config before RecoverData, since SetTime decides from boostCfg whether
    // another purchase fits.
    WatchAd.OnAppear(row(PRODUCT_BOOST_TYPE::ADS));
    UseGem.OnAppear(row(PRODUCT_BOOST_TYPE::GEM));
    UseTicket.OnAppear(row(PRODUCT_BOOST_TYPE::TICKET));
    RecoverData();
}

// The order matters: UpdateActiveProductionBoost passes on the secondsLeft that
// UpdateProductionBoostTime has just worked out. Swapped, the running card would show the value
// from before a purchase.
void PopupProductionBoost::RecoverData() {
    const ProductConfig* cfg = Product();
    S::SetText(txtCost25, std::to_string(cfg ? cfg->BoostGemCost : 0));
    UpdateResources();
    UpdateProductionBoostTime();
    UpdateActiveProductionBoost();
}

void PopupProductionBoost::UpdateResources() {
    const UserProfile* user = UserProfile::Peek();
    const std::int64_t tickets = user ? user->GetResouces(RESOURCE::PRODUCTION_BOOST_TICKET) : 0;
    S::SetText(TicketOwnedText, S::Fill(K::PRODUCTION_BOOST_TICKET_OWNED_FORMAT, std::to_string(tickets)));
}

// Derived anew from the stored end time on every call instead of being counted down, so missed
// ticks cause no drift. An end time 90.5 s ahead gives 90.5; one already past, or no product data,
// gives 0.
void PopupProductionBoost::UpdateProductionBoostTime() {
    secondsLeft = 0.0f;
    if (!productData) return;
    const double left = (productData->ProductionBoostEndTime - GameClock::Now()).TotalSeconds();
    if (left > 0.0) secondsLeft = static_cast<float>(left);
}

// The pointer refers to a member of this popup, so it must not be kept longer than the popup
// lives.
PopupProductionBoostCard* PopupProductionBoost::CardOf(PRODUCT_BOOST_TYPE type) {
    switch (type) {
        case PRODUCT_BOOST_TYPE::ADS:
            return &WatchAd;
        case PRODUCT_BOOST_TYPE::GEM:
            return &UseGem;
        case PRODUCT_BOOST_TYPE::TICKET:
            return &UseTicket;
        default:
            return nullptr;
    }
}

// Every card is written, not just the running one: the others get 0, which puts them in the idle
// look. That is how the card of a replaced kind loses its time and its glow.
void PopupProductionBoost::UpdateActiveProductionBoost() {
    const BoostCfg* running = productData ? productData->GetCurrentBoostCfg() : nullptr;
    activeBoost = running ? CardOf(running->Type) : nullptr;
    for (PopupProductionBoostCard* card : {&WatchAd, &UseGem, &UseTicket})
        card->SetTime(card == activeBoost ? static_cast<int>(std::floor(secondsLeft)) : 0);
}

// Higher means a larger PRODUCT_BOOST_TYPE value, so the order of that enum is a rule of the game.
// The running kind is not higher than itself and can be bought again to extend it.
bool PopupProductionBoost::HasHigherTypeInUse(PRODUCT_BOOST_TYPE type) const {
    return activeBoost && activeBoost->boostCfg.Type != PRODUCT_BOOST_TYPE::NONE &&
           type < activeBoost->boostCfg.Type;
}

// The check against a running higher kind comes first, so that no ad is played and no confirmation
// shown for a purchase that would be refused.
void PopupProductionBoost::Buy(PRODUCT_BOOST_TYPE type) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    if (HasHigherTypeInUse(type)) {
        PopupWarning::Show(Localization::Get(K::PRODUCTION_BOOST_IN_USE), 2.0f);
        return;
    }
    if (type == PRODUCT_BOOST_TYPE::ADS) TrySetWatchAd();
    if (type == PRODUCT_BOOST_TYPE::GEM) TrySetUseGem();
    if (type == PRODUCT_BOOST_TYPE::TICKET) TrySetUseTicket();
}

void PopupProductionBoost::TrySetWatchAd() {
    // The callback captures nothing and looks the panel up again when the video ends, because the
    // popup may have been closed meanwhile. An open popup goes through OnAdsComplete, which also
    // redraws it.
    Context::ShowVideoAds("PRODUCTION_BOOST", [] {
        GUIManager* gui = GUIManager::Peek();
        auto* popup = gui ? dynamic_cast<PopupProductionBoost*>(gui->GetPanel(UI_PANEL::PopupProductionBoost))
                          : nullptr;
        if (popup) {
            popup->OnAdsComplete();
        } else if (UserProfile* user = UserProfile::Peek()) {
            // The popup closed during the video: the boost is still bought.
            ProductionActions::BuyBoost(*user, PRODUCT_BOOST_TYPE::ADS, GameClock::Now());
        }
    });
}

void PopupProductionBoost::TrySetUseGem() {
    const UserProfile* user = UserProfile::Peek();
    const ProductConfig* cfg = Product();
    // Tested before the confirmation so the player is not asked about a price they cannot pay.
    // Having exactly the cost is enough. BuyBoost reports its own outcome later, and Bought
    // handles NotEnough again.
    if (!user || !cfg || user->GetResouces(RESOURCE::GEM) < cfg->BoostGemCost) {
        NotEnough();
        return;
    }
    PopupConfirm::Show(
        Localization::Get(K::ProductionBoost), Localization::Get(K::PRODUCTION_BOOST_BUY_RUBY),
        Localization::Get(K::ConfirmLb), [this] { ForceSetUseGem(); }, true, Localization::Get(K::CancelLb));
}

void PopupProductionBoost::TrySetUseTicket() {
    const UserProfile* user = UserProfile::Peek();
    // One ticket is enough to reach the confirmation; a missing profile is treated like having
    // none.
    if (!user || user->GetResouces(RESOURCE::PRODUCTION_BOOST_TICKET) <= 0) {
        NotEnough();
        return;
    }
    PopupConfirm::Show(
        Localization::Get(K::ProductionBoost), Localization::Get(K::PRODUCTION_BOOST_BUY_TICKET),
        Localization::Get(K::ConfirmLb), [this] { ForceSetUseTicket(); }, true,
        Localization::Get(K::CancelLb));
}

void PopupProductionBoost::OnAdsComplete() {
    if (UserProfile* user = UserProfile::Peek())
        Bought(ProductionActions::BuyBoost(*user, PRODUCT_BOOST_TYPE::ADS, GameClock::Now()));
}

void PopupProductionBoost::ForceSetUseGem() {
    if (UserProfile* user = UserProfile::Peek())
        Bought(ProductionActions::BuyBoost(*user, PRODUCT_BOOST_TYPE::GEM, GameClock::Now()));
}

void PopupProductionBoost::ForceSetUseTicket() {
    if (UserProfile* user = UserProfile::Peek())
        Bought(ProductionActions::BuyBoost(*user, PRODUCT_BOOST_TYPE::TICKET, GameClock::Now()));
}

// Refusals return early and leave the cards as they were. Full and NoConfig do so without a
// message; Done and NotStored both go on to the redraw.
void PopupProductionBoost::Bought(ProductionBuy outcome) {
    switch (outcome) {
        case ProductionBuy::NotEnough:
            NotEnough();
            return;
        case ProductionBuy::InUse:
            PopupWarning::Show(Localization::Get(K::PRODUCTION_BOOST_IN_USE), 2.0f);
            return;
        case ProductionBuy::Full:
        case ProductionBuy::NoConfig:
            return;
        case ProductionBuy::Done:
        case ProductionBuy::NotStored:
            break;
    }
    // The previous kind's card turns idle; the bought one shows its time.
    RecoverData();
    // Refreshed after the purchase because the shortcut's badge lies outside this popup and
    // RecoverData does not touch it.
    LocalNotification::RefreshBadge(ShortcutType::ProductionBoost);
}

// Runs on the hub's one second tick. Under one second left, 0.6 for example, floor gives 0 and the
// card already looks idle. Once the time is fully gone activeBoost is cleared as well, which lifts
// the block on lower kinds; later ticks then change nothing.
void PopupProductionBoost::UpdateTime() {
    UpdateProductionBoostTime();
    if (secondsLeft > 0.0f) {
        if (activeBoost) activeBoost->SetTime(static_cast<int>(std::floor(secondsLeft)));
        return;
    }
    secondsLeft = 0.0f;
    if (activeBoost) activeBoost->SetDisable();
    activeBoost = nullptr;
}

void PopupProductionBoost::RegisterEvent() {
    UnregisterEvent();  // an opening over an open popup adds nothing twice
    if (CloseButton)
        CloseButton->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    // A card's own RegisterEvent wires only its help buttons. The buy buttons are wired here,
    // since the card does not know which kind it sells or how to buy it.
    for (PopupProductionBoostCard* card : {&WatchAd, &UseGem, &UseTicket}) {
        if (card->ConfirmButton) card->ConfirmButton->onClick.RemoveAllListeners();
        card->RegisterEvent();
    }
    if (WatchAd.ConfirmButton)
        WatchAd.ConfirmButton->onClick.AddListener(this, &PopupProductionBoost::BuyAds);
    if (UseGem.ConfirmButton) UseGem.ConfirmButton->onClick.AddListener(this, &PopupProductionBoost::BuyGem);
    if (UseTicket.ConfirmButton)
        UseTicket.ConfirmButton->onClick.AddListener(this, &PopupProductionBoost::BuyTicket);
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->OnUpdateResource.AddListener(this, &PopupProductionBoost::UpdateResources);
        hub->UpdateTimePerSecond.AddListener(this, &PopupProductionBoost::UpdateTime);
    }
}

// Must undo everything RegisterEvent adds, as RegisterEvent calls it first to start from a clean
// state. The hub outlives a single opening, so only this popup's two listeners are taken off it,
// while the popup's own buttons are emptied.
void PopupProductionBoost::UnregisterEvent() {
    for (engine::ui::Button* button : {CloseButton.get(), BackgroundButton.get()})
        if (button) button->onClick.RemoveAllListeners();
    for (PopupProductionBoostCard* card : {&WatchAd, &UseGem, &UseTicket}) {
        if (card->ConfirmButton) card->ConfirmButton->onClick.RemoveAllListeners();
        card->UnregisterEvent();
    }
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->OnUpdateResource.RemoveListener(this, &PopupProductionBoost::UpdateResources);
        hub->UpdateTimePerSecond.RemoveListener(this, &PopupProductionBoost::UpdateTime);
    }
}
