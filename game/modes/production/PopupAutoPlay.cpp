/*
 * Sells auto-play time through an ad card and a ticket card, and links to the subscription on a
 * third. Opening caches the player's production data, sets each card's limits and starts the
 * refresh. From then on the per-second event runs UpdateTime, which redraws the switch, the two
 * cards, the ad cooldown and the time left. A confirm tap goes through AddTime to
 * ProductionActions::BuyAutoPlay, and Bought turns the outcome into a warning or a full refresh.
 * The cards and the timer share secondsLeft, which is derived from AutoPlayEndTime and is not
 * itself saved.
 */
#include "game/modes/production/PopupAutoPlay.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/ProductConfig.h"
#include "game/config/enums/BUFF.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/config/enums/RESOURCE.h"
#include "game/config/enums/ShortcutType.h"
#include "game/config/enums/Tutorial.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/data/Buff.h"
#include "game/data/BuffData.h"
#include "game/data/ProductData.h"
#include "game/data/UserProfile.h"
#include "game/features/MainScreenStyle.h"
#include "game/modes/production/PopupProductionBoostCard.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/Shortcut.h"
#include "game/ui/TutObjective.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UILocalize.h"

namespace {
using engine::ui::Align;
using K = KEY_LOCALIZATION;
using S = MainScreenStyle;

// One refusal for three cases: no videos left today, the ad cooldown still running, and a purchase
// answered with NotEnough.
void NotEnough() {
    AudioAssistant::Shot(TYPE_SOUND::NOT_ENOUGH_CURENCY);
    PopupWarning::Show(Localization::Get(K::INSUFFICIENT_RESOURCES_WARNING), 2.0f);
}

// Both the tutorial and its step must match, so the same tap behaves normally at another step or
// under another tutorial.
bool FirstAutoPlayAt(int step) {
    return TutorialHelper::ShowingTut() == Tutorial::FirstAutoPlay && TutorialHelper::ShowingStep() == step;
}

}  // namespace

// Returns null when there is no GUIManager or the panel cannot be made. Otherwise OnAppear has
// already run, so the caller gets a filled popup.
PopupAutoPlay* PopupAutoPlay::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupAutoPlay>(UI_PANEL::PopupAutoPlay) : nullptr;
    if (popup) popup->OnAppear(0);
    return popup;
}

// The three cards are 420 wide and centred at -470, 0 and 470, which leaves gaps of 50 and keeps
// them inside the 1500 wide box: the outer edges lie at -680 and 680.
void PopupAutoPlay::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    animInTime = 0.25f;
    b.Button("Background", &BackgroundButton).Stretch().Color(0x000000B4);
    b.Image("Box").Size(1500, 860).Color(0x1B2438F5).Children([&] {
        b.Text("Title")
            .Size(900, 90)
            .Pos(0, 370)
            .FontSize(60)
            .Bold()
            .Align(Align::Center)
            .TextColor(S::kYellow)
            .RaycastTarget(false)
            .With<UILocalize>([](UILocalize& l) { l.SetKey(K::AutoPlay); });
        b.Button("Close", &CloseButton).Size(90, 90).Pos(695, 375).Color(0xC0392BFF);
        PanelLayout::LabelOf(b, "X");
        b.Node("Timer", nullptr).Size(700, 80).Pos(-200, 280).Bind(&TimerObject).Children([&] {
            S::Caption(b, "Text", &TimerText, {700, 80}, Align::Center, {0, 0}, 48, Align::Center, 0x8EF5A2FF,
                       true);
        });
        Toggle.Build(b, {500, 280});
        WatchAd.Build(b, "WatchAd", {-470, -60}, 0x2A3A5CFF, "AD");
        // The auto-play tutorial points at the video card's button (its free video).
        if (WatchAd.ConfirmButton)
            WatchAd.ConfirmButton->gameObject()->AddComponent<TutObjective>()->Type = TutObj::FreeAutoPlay;
        UseTicket.Build(b, "UseTicket", {0, -60}, 0x2A5C4AFF, "TICKET");
        Purchase.Build(b, "Purchase", {470, -60}, 0x5C4A2AFF, S::Text(K::SUBSCRIPTION_Title));
        S::Caption(b, "AdsInfo", &WatchAdInfoText, {400, 50}, Align::Center, {-470, 160}, 34, Align::Center,
                   S::kCaptionColour);
        S::Caption(b, "TicketOwned", &TicketOwnedText, {400, 50}, Align::Center, {0, 160}, 34, Align::Center,
                   S::kCaptionColour);
        // This covers the video card's confirm button exactly: the card sits at y -60 and its
        // button at -180 within it, so -240 here, with the same 320 x 110 size. Moving the card or
        // its button means moving this too.
        b.Image("AdsCooldown", nullptr)
            .Size(320, 110)
            .Pos(-470, -240)
            .Color(0x0B1020F0)
            .Bind(&objAdsCouldown)
            .Children([&] {
                S::Caption(b, "Text", &txtAdsCouldown, {320, 110}, Align::Center, {0, 0}, 44, Align::Center,
                           0xFFFFFFFF, true);
            });
    });
}

void PopupAutoPlay::OnAppear(float dismissTimer) {
    UIPanel::OnAppear(dismissTimer);
    UserProfile* user = UserProfile::Instance();
    // A borrowed pointer that the profile owns, fetched again at each opening. It must be set
    // before RecoverData, which reads the end time and the day's remaining videos through it.
    productData = user ? user->Production.get() : nullptr;
    RecoverData();
    WatchAd.Init(0);
    UseTicket.Init(1);
    // The subscription card has no configured minutes. UpdateState leaves this card out, so its
    // confirm button stays as Build made it.
    Purchase.Duration = 0;
    Purchase.MaxStack = 0;
    Toggle.Init();
    // The cooldown comes from the saved time of the last ad, so closing and reopening the popup
    // does not skip it. An ad 4 seconds ago gives an end 6 seconds ahead, and the card opens
    // locked.
    const bool cooling =
        productData && productData->AdsAutoPlayTime.AddSeconds(kAdsCooldownSeconds) > GameClock::Now();
    SetCooldown(cooling);
    // RecoverData already refreshed once, but the cards' Duration and MaxStack were not loaded
    // then. This second pass judges them by the real limits and fills the countdown text.
    UpdateTime();
    // Opening the popup is what the tutorial's first step waits for. The next step is the tap on
    // the video card, handled in AddTime.
    if (FirstAutoPlayAt(1)) PopupTutorial::NextStep();
}

// Locks the button itself, while the card's own UpdateState shows or hides the node around it. The
// two switches are separate, so a card refresh does not lift the lock.
void PopupAutoPlay::SetCooldown(bool on) {
    isCouldown = on;
    if (WatchAd.ConfirmButton) WatchAd.ConfirmButton->SetInteractable(!on);
    S::SetActive(objAdsCouldown, on);
}

// Used at opening and after a purchase. It recomputes secondsLeft before calling UpdateTime,
// because UpdateTime redraws the cards first and would otherwise judge them by the time left
// before the purchase.
void PopupAutoPlay::RecoverData() {
    UpdateResources();
    secondsLeft = 0.0f;
    if (productData) {
        // An end time in the past gives a negative span, which leaves secondsLeft at 0.
        const double left = (productData->AutoPlayEndTime - GameClock::Now()).TotalSeconds();
        if (left > 0.0) secondsLeft = static_cast<float>(left);
    }
    UpdateTime();
}

// Also runs on each resource change, so the ticket count follows spending elsewhere. Missing
// profile, production data or configuration shows as 0.
void PopupAutoPlay::UpdateResources() {
    const UserProfile* user = UserProfile::Peek();
    const ConfigManager* cfg = ConfigManager::Peek();
    const int maxAds = cfg && cfg->ProductCfg ? cfg->ProductCfg->MaxAutoPlayAds : 0;
    S::SetText(TicketOwnedText,
               S::Fill(K::AUTOPLAY_TICKET_OWNED_FORMAT,
                       std::to_string(user ? user->GetResouces(RESOURCE::AUTO_PLAY_TICKET) : 0)));
    S::SetText(WatchAdInfoText,
               fmt::format("{}/{}", productData ? productData->AdsAutoPlayRemain : 0, maxAds));
}

void PopupAutoPlay::UpdateState() {
    Toggle.UpdateState();
    // Rounded down for the cards: 59.8 seconds left counts as 59.
    const int left = static_cast<int>(std::floor(secondsLeft));
    WatchAd.UpdateState(left);
    UseTicket.UpdateState(left);
    if (!isCouldown || !productData) return;
    tp = productData->AdsAutoPlayTime.AddSeconds(kAdsCooldownSeconds) - GameClock::Now();
    if (tp.TotalSeconds() > 0.0) {
        // Rounded up so that the countdown does not read 00:00 while the card is still locked: 9.2
        // seconds left shows 00:10, and 0.3 shows 00:01.
        const long long s = static_cast<long long>(std::ceil(tp.TotalSeconds()));
        S::SetText(txtAdsCouldown, fmt::format("{:02}:{:02}", s / 60, s % 60));
    } else {
        // The lock ends here, on the first refresh after the cooldown has run out, without a timer
        // of its own.
        SetCooldown(false);
    }
}

void PopupAutoPlay::UpdateTime() {
    UpdateState();
    const UserProfile* user = UserProfile::Peek();
    // The subscription buff takes precedence over bought time: while it is available the timer
    // shows the buff's term, even if AutoPlayEndTime is also ahead.
    const ::Buff* buff = user && user->BuffData && user->BuffData->BuffAvailable(BUFF::AUTO_PRODUCT)
                             ? user->BuffData->GetBuff(BUFF::AUTO_PRODUCT)
                             : nullptr;
    if (buff)
        UpdateBuffTime(*buff);
    else
        UpdateNoneBuffTime();
}

void PopupAutoPlay::UpdateBuffTime(const ::Buff& buff) {
    if (buff.IsPermanent) {
        S::SetText(TimerText, S::Text(K::PermanentLb));
    } else {
        // The hours are those beyond whole days: 2 days, 3 hours, 4 minutes and 5 seconds reads "2
        // (Days)   03:04:05".
        const engine::TimeSpan left = buff.ExpiredDate - GameClock::Now();
        S::SetText(TimerText, fmt::format("{} (Days)   {:02}:{:02}:{:02}", left.Days(), left.Hours(),
                                          left.Minutes(), left.Seconds()));
    }
    S::SetActive(TimerObject, true);
}

// Recomputes the time from the clock on every tick instead of counting down, so a late or missed
// tick causes no drift.
void PopupAutoPlay::UpdateNoneBuffTime() {
    secondsLeft = 0.0f;
    if (productData) {
        const double left = (productData->AutoPlayEndTime - GameClock::Now()).TotalSeconds();
        if (left > 0.0) secondsLeft = static_cast<float>(left);
    }
    if (secondsLeft > 0.0f) {
        S::SetText(TimerText, PopupProductionBoostCard::FormatSpan(static_cast<long long>(secondsLeft)));
        S::SetActive(TimerObject, true);
        return;
    }
    // With no time left the timer disappears, and no card counts as the active source any more.
    S::SetActive(TimerObject, false);
    activeAutoPlayType = nullptr;
}

void PopupAutoPlay::AddTime(AUTO_PLAY_TYPE type) {
    UserProfile* user = UserProfile::Peek();
    if (!user || !productData) return;
    // A ticket purchase is settled at once, whereas an ad purchase must wait for the video and
    // goes through OnAdsComplete.
    if (type == AUTO_PLAY_TYPE::TICKET) {
        AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
        Bought(ProductionActions::BuyAutoPlay(*user, type, GameClock::Now()), UseTicket);
        return;
    }
    if (type != AUTO_PLAY_TYPE::ADS) return;
    if (FirstAutoPlayAt(2)) {
        // The tutorial's video is free and counts none of the day's.
        PopupTutorial::NextStep();
        // The tutorial skips both the video and the checks below, so it works even with no videos
        // left or during a cooldown.
        OnAdsComplete();
        return;
    }
    // Checked before the video starts, so the player does not watch one that could not be paid
    // out.
    if (productData->AdsAutoPlayRemain <= 0 || isCouldown) {
        NotEnough();
        return;
    }
    // The callback captures nothing and looks the popup up again, because it may have been closed
    // while the video ran. In that case the time is still granted, just without any display.
    Context::ShowVideoAds("AUTO_PLAY", [] {
        GUIManager* gui = GUIManager::Peek();
        auto* popup = gui ? dynamic_cast<PopupAutoPlay*>(gui->GetPanel(UI_PANEL::PopupAutoPlay)) : nullptr;
        if (popup) {
            popup->OnAdsComplete();
        } else if (UserProfile* u = UserProfile::Peek()) {
            ProductionActions::BuyAutoPlay(*u, AUTO_PLAY_TYPE::ADS, GameClock::Now());
        }
    });
}

void PopupAutoPlay::OnAdsComplete() {
    UserProfile* user = UserProfile::Peek();
    if (!user) return;
    // Only the tutorial is compared, not its step, because AddTime has already moved the step on.
    const bool tutorial = TutorialHelper::ShowingTut() == Tutorial::FirstAutoPlay;
    const ProductionBuy r =
        ProductionActions::BuyAutoPlay(*user, AUTO_PLAY_TYPE::ADS, GameClock::Now(), tutorial);
    // Must come before Bought: its refresh writes the countdown only while the cooldown flag is
    // set. NotStored locks the card just as Done does.
    if (r == ProductionBuy::Done || r == ProductionBuy::NotStored) SetCooldown(true);
    Bought(r, WatchAd);
    LocalNotification::RefreshBadge(ShortcutType::AutoPlay);
}

// Done and NotStored both count as a purchase made, and outcomes other than these and NotEnough
// change nothing on screen. The card is a member of this popup, so the pointer kept to it lasts as
// long as the popup.
void PopupAutoPlay::Bought(ProductionBuy outcome, PopupAutoPlayCard& card) {
    if (outcome == ProductionBuy::NotEnough) {
        NotEnough();
        return;
    }
    if (outcome != ProductionBuy::Done && outcome != ProductionBuy::NotStored) return;
    activeAutoPlayType = &card;
    RecoverData();
}

void PopupAutoPlay::OpenSubscription() {
    Shortcut::GoTo(ShortcutType::Premium);
    Close();
}

void PopupAutoPlay::RegisterEvent() {
    UnregisterEvent();  // an opening over an open popup adds nothing twice
    // The cast picks the overload of Close that takes no argument.
    if (CloseButton)
        CloseButton->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    if (WatchAd.ConfirmButton) WatchAd.ConfirmButton->onClick.AddListener(this, &PopupAutoPlay::AddAds);
    if (UseTicket.ConfirmButton)
        UseTicket.ConfirmButton->onClick.AddListener(this, &PopupAutoPlay::AddTicket);
    if (Purchase.ConfirmButton)
        Purchase.ConfirmButton->onClick.AddListener(this, &PopupAutoPlay::OpenSubscription);
    if (Toggle.ToggleButton) Toggle.ToggleButton->onClick.AddListener(this, &PopupAutoPlay::OnToggle);
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->OnUpdateResource.AddListener(this, &PopupAutoPlay::UpdateResources);
        hub->UpdateTimePerSecond.AddListener(this, &PopupAutoPlay::UpdateTime);
    }
}

// The buttons belong to this popup, so their listeners are cleared wholesale. The hub is shared
// with other listeners, so only this popup's two are taken off it.
void PopupAutoPlay::UnregisterEvent() {
    for (PopupAutoPlayCard* card : {&WatchAd, &UseTicket, &Purchase})
        if (card->ConfirmButton) card->ConfirmButton->onClick.RemoveAllListeners();
    for (engine::ui::Button* button : {CloseButton.get(), BackgroundButton.get()})
        if (button) button->onClick.RemoveAllListeners();
    if (Toggle.ToggleButton) Toggle.ToggleButton->onClick.RemoveAllListeners();
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->OnUpdateResource.RemoveListener(this, &PopupAutoPlay::UpdateResources);
        hub->UpdateTimePerSecond.RemoveListener(this, &PopupAutoPlay::UpdateTime);
    }
}
