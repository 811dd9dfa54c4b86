/*
 * Offers the premium pass at its configured price and carries one purchase from tap to outcome.
 * Show asks the GUI manager for the panel and opens it, and OnAppear refreshes the price through
 * Init. A tap runs Buy, which passes BattlePassActions a callback that leads to Bought. The buying
 * flag is set in Buy and cleared in Bought, so further taps in between do nothing.
 */
#include "game/features/PopupBuyBattlePass.h"

#include <fmt/format.h>

#include "engine/objects/Ref.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/IAPSystem.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/BattlePassActions.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupFrame.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupNotify.h"

PopupBuyBattlePass* PopupBuyBattlePass::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupBuyBattlePass>(UI_PANEL::PopupBuyBattlePass) : nullptr;
    if (popup) popup->OnAppear(0.0f);
    return popup;
}

void PopupBuyBattlePass::Build(engine::ui::Builder& b) {
    PopupFrame::Build(b, *this, 900, 560, &title, &CloseButton, &CloseBG, [&] {
        b.Text("Offer")
            .Size(800, 160)
            .Pos(0, 60)
            .FontSize(34)
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .Label(Localization::Get(KEY_LOCALIZATION::BattlePassHelp));
        b.Button("Buy", &btnBuy).Size(320, 110).Pos(0, -170).Color(0xE0A030FF).Children([&] {
            b.Text("Cost", &cost)
                .Stretch(6)
                .FontSize(40)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false);
        });
    });
    if (title) title->SetText(Localization::Get(KEY_LOCALIZATION::BattlePassPremiumLb));
}

void PopupBuyBattlePass::OnAppear(float) {
    UIPanel::OnAppear(0.0f);
    Init();
}

void PopupBuyBattlePass::RegisterEvent() {
    PopupFrame::BindClose(*this, {CloseButton.get(), CloseBG.get()});
    if (btnBuy) {
        // Cleared first so that registering again cannot make one tap call Buy twice.
        btnBuy->onClick.RemoveAllListeners();
        btnBuy->onClick.AddListener(this, &PopupBuyBattlePass::Buy);
    }
}

void PopupBuyBattlePass::UnregisterEvent() {
    PopupFrame::UnbindClose({CloseButton.get(), CloseBG.get(), btnBuy.get()});
}

void PopupBuyBattlePass::Init() {
    const ConfigManager* cfg = ConfigManager::Peek();
    const IAPProductConfig* product =
        cfg && cfg->IAPSystemCfg ? cfg->IAPSystemCfg->GetIAP(IAP_PRODUCT::battlepass) : nullptr;
    // Two decimals with the sign behind, so a price of 4.99 reads "4.99$"; without a config or
    // product the label is emptied rather than left with an old price.
    if (cost) cost->SetText(product ? fmt::format("{:.2f}$", product->Price) : "");
}

void PopupBuyBattlePass::Buy() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* u = UserProfile::Peek();
    if (!u || !u->Loaded || buying) return;
    buying = true;
    // The answer may come after the popup is gone, so the callback holds a Ref and tests it before
    // calling Bought.
    engine::Ref<PopupBuyBattlePass> self(this);
    BattlePassActions::BuyPremium(*u, [self](bool granted) {
        if (self) self->Bought(granted);
    });
}

void PopupBuyBattlePass::Bought(bool granted) {
    // Cleared before the result is looked at, so the player can try again after a refusal.
    buying = false;
    if (!granted) return;
    if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateQuest.Raise();
    LocalNotification::RefreshBadge(ShortcutType::BattlePass);
    // The player may have closed the popup while the purchase was pending.
    if (IsOpen()) Close();
    PopupNotify::Show(Localization::Get(KEY_LOCALIZATION::BattlePassUnlocked));
    if (auto* hub = EventGlobalManager::Instance()) hub->OnBuyBattlePass.Raise();
}
