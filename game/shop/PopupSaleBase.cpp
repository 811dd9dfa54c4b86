/*
 * Runs the common life of a timed-sale popup. BuildFrame lays out the shared widgets around a
 * middle supplied by the caller, OpenSale stores the pack and its end and starts the countdown,
 * and UpdateTime redraws it on the per-second event hooked up in RegisterEvent. When time runs
 * out, counting_ is cleared so that the ending is handled once for each OpenSale.
 */
#include "game/shop/PopupSaleBase.h"

#include <fmt/format.h>

#include "engine/platform/Clock.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/IAPData.h"
#include "game/data/UserProfile.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UIItem.h"
#include "game/ui/UILabel.h"
#include "game/ui/UILocalize.h"
#include "game/ui/UISprite.h"

using engine::ui::Builder;

// One day, 2 hours, 3 minutes and 4 seconds reads "01d02:03:04"; one second short of a day reads
// "23:59:59".
std::string PopupSaleBase::FormatTimeLeft(engine::TimeSpan left) {
    // The last tick usually lands a little after the end, which makes the difference negative; it
    // is drawn as zero.
    if (left < engine::TimeSpan()) left = engine::TimeSpan();
    if (left.Days() >= 1)
        return fmt::format("{:02}d{:02}:{:02}:{:02}", left.Days(), left.Hours(), left.Minutes(),
                           left.Seconds());
    return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

void PopupSaleBase::OpenSale(const ShopPack& sale, const engine::DateTime& end) {
    // The panel appears before UpdateTime runs, because that closes it only if it is open. A sale
    // already over therefore ends within this call, and the caller's remaining setup still runs
    // afterwards.
    UIPanel::OnAppear(0.0f);
    pack = sale;
    timeEnd = end;
    // Must be set before UpdateTime below, which otherwise returns without drawing anything.
    counting_ = true;
    if (txtSale)
        txtSale->SetText(StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::SalePercent),
                                                      {pack.SalePercent}));
    if (cost) cost->Init(pack.CostCodeName, pack.CostQuantity);
    UpdateTime();
}

ConfigRewardList PopupSaleBase::ShownRewards() const {
    const UserProfile* profile = UserProfile::Peek();
    const IAPData* iap = profile ? profile->IAP.get() : nullptr;
    // Packs built around a drawn hero need the player's own draw; without a profile both heroes
    // are passed as NONE.
    return pack.GetVisualReward(iap ? iap->RandomEpicCodeName : HERO::NONE,
                                iap ? iap->RandomLegendCodeName : HERO::NONE);
}

void PopupSaleBase::UpdateTime() {
    if (!counting_) return;
    // Taken from the clock each time rather than counted down, so a missed tick causes no drift.
    tp = timeEnd - engine::Clock::Current()->Now();
    if (txtTime) txtTime->SetText(FormatTimeLeft(tp));
    // Exactly zero left already counts as ended.
    if (tp > engine::TimeSpan()) return;
    // Ended, however long ago: the sale goes from the lists and the popup closes.
    counting_ = false;
    // counting_ is false by now, so a listener that leads back into UpdateTime cannot end the sale
    // a second time.
    if (auto* hub = EventGlobalManager::Peek()) hub->OnReloadShopSale.Raise();
    if (IsOpen()) Close();
}

void PopupSaleBase::Buy() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    if (UserProfile* profile = UserProfile::Peek()) profile->OnBuySaleLegendPack(pack);
    Close();
}

void PopupSaleBase::RegisterEvent() {
    if (btnBuy) btnBuy->onClick.AddListener(this, &PopupSaleBase::Buy);
    // Close is overloaded, and the cast picks the version without arguments. CloseButton2 is the
    // full-screen background, so a tap outside the box closes too.
    for (engine::ui::Button* button : {CloseButton.get(), CloseButton2.get()})
        if (button) button->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    if (auto* hub = EventGlobalManager::Peek())
        hub->UpdateTimePerSecond.AddListener(this, &PopupSaleBase::UpdateTime);
}

void PopupSaleBase::UnregisterEvent() {
    for (engine::ui::Button* button : {btnBuy.get(), CloseButton.get(), CloseButton2.get()})
        if (button) button->onClick.RemoveAllListeners();
    // The event hub is shared with other listeners, so only this popup's own is removed, while the
    // buttons belong to the popup and are cleared whole.
    if (auto* hub = EventGlobalManager::Peek())
        hub->UpdateTimePerSecond.RemoveListener(this, &PopupSaleBase::UpdateTime);
}

// Positions count from the centre of the box: at 1400 x 820 the close button sits at (645, 355).
void PopupSaleBase::BuildFrame(Builder& b, float width, float height, const std::function<void()>& content) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    b.Button("Background", &CloseButton2).Stretch().Color(0x000000B4);
    b.Image("Box").Size(width, height).Color(0x2B2140F5).Children([&] {
        b.Image("Header").StretchX(0, 0, engine::ui::Top).Height(120).Color(0x6C2BD9FF).RaycastTarget(false);
        // Clear of the discount badge on the left; long names shrink to fit.
        b.Text("Title")
            .Size(width - 420, 100)
            .Pos(60, height / 2 - 60)
            .FontSize(52)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFE27AFF)
            .RaycastTarget(false)
            .With<engine::ui::Text>(
                [](engine::ui::Text& t) { t.SetOverflow(engine::ui::Text::Overflow::Shrink); })
            .AddTo<UILabel>(&txtTit);
        // At width 1400 the badge centre is at -630, so before rotation its left edge is at -715,
        // 15 past the box edge.
        b.Image("SaleBadge")
            .Size(170, 170)
            .Pos(-width / 2 + 70, height / 2 - 70)
            .Rotation(-12)
            .Color(0xE53935FF)
            .RaycastTarget(false)
            .Children([&] {
                b.Text("Sale")
                    .Stretch(8)
                    .FontSize(48)
                    .Bold()
                    .Align(engine::ui::Center)
                    .RaycastTarget(false)
                    .AddTo<UILabel>(&txtSale);
            });
        b.Button("Close", &CloseButton).Size(90, 90).Pos(width / 2 - 55, height / 2 - 55).Color(0xC0392BFF);
        PanelLayout::LabelOf(b, "X");
        // Called inside the box's children, so whatever the caller builds becomes part of the box,
        // placed before the time bar and the buy button.
        content();
        b.Image("TimeBar")
            .Size(460, 70)
            .Pos(-width / 2 + 260, -height / 2 + 70)
            .Color(0x00000080)
            .RaycastTarget(false)
            .Children([&] {
                b.Text("Time")
                    .Stretch(6)
                    .FontSize(38)
                    .Bold()
                    .Align(engine::ui::Center)
                    .TextColor(0x8EF5A2FF)
                    .RaycastTarget(false)
                    .AddTo<UILabel>(&txtTime);
            });
        b.Button("Buy", &btnBuy)
            .Size(420, 120)
            .Pos(width / 2 - 250, -height / 2 + 80)
            .Color(0x27AE60FF)
            .Children([&] {
                b.Node("Cost").Size(380, 100).Add<UIItem>().Children([&] {
                    UIItem* item = b.parent().GetComponent<UIItem>();
                    // OpenSale fills the price through this UIItem, so its icon and quantity
                    // references have to be wired here by hand.
                    cost = item;
                    b.Image("Icon").Size(80, 80).Pos(-130, 0).RaycastTarget(false).With<UISprite>(
                        [](UISprite& s) { s.Atlas = "items"; });
                    item->ItemIcon = b.Get<UISprite>();
                    b.Text("Quantity")
                        .Size(260, 100)
                        .Pos(50, 0)
                        .FontSize(46)
                        .Bold()
                        .Align(engine::ui::Center)
                        .RaycastTarget(false)
                        .Add<UILabel>();
                    item->QuantityLb = b.Get<UILabel>();
                });
            });
    });
}
