/*
 * Shows a free claim in the widgets of a pack row: the amount of stones goes where a pack has its
 * price, and the button is wired to the claim. OnEnable fills the card and subscribes to the event
 * hub; from then on a tap, a daily-bonus purchase or a new day leads to CheckAvailable, which asks
 * the profile afresh. The card keeps no claim state of its own, so a redraw may run at any time.
 * OnDisable undoes both subscriptions.
 */
#include "game/shop/ShopDailyBonusItem.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/time/Application.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "game/config/enums/RESOURCE.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/LiveClaimActions.h"
#include "game/data/Reward.h"
#include "game/data/RewardList.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

void ShopDailyBonusItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate<ShopDailyBonusItem>(kTemplate);
}

// Takes nothing from cfg, so the card can be filled without a pack. It runs on each enable and
// must therefore stay repeatable.
void ShopDailyBonusItem::ShowClaim() {
    // The claim is free: the card names the stones, the button has no price.
    const std::string stones(EnumName(RESOURCE::EVO_STONE));
    if (QuantityLb) QuantityLb->SetText(Localization::Get(std::string_view("DAILY_BONUS_PACK_Title")));
    if (ItemIcon) ItemIcon->SetSprite(stones);
    // cost holds the amount given here, not a price, so its icon is switched on to tell what the
    // number counts.
    if (cost) {
        cost->Init(stones, LiveClaimActions::kDailyBonusStones);
        if (cost->ItemIcon) cost->ItemIcon->Show();
    }
    if (stockLb) stockLb->SetText("");
    if (Interaction) {
        // Clearing first keeps a single BuyPack listener however often the card is enabled;
        // otherwise one tap could run the claim several times.
        Interaction->onClick.RemoveAllListeners();
        Interaction->onClick.AddListener(this, &ShopDailyBonusItem::BuyPack);
    }
    CheckAvailable();
}

// The redraw at the end runs whether the claim went through or not, so a refused tap also brings
// the button up to date.
void ShopDailyBonusItem::BuyPack() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* profile = UserProfile::Peek();
    if (!profile || !profile->Loaded) return;
    // The claim stands left of the && on purpose: it runs even when no ShowReward handler is set.
    // Swapped, a missing popup handler would stop the claim itself.
    if (Applied(LiveClaimActions::DailyBonus(*profile)) && UserDataLinks::ShowReward) {
        RewardList shown;
        shown.Add(std::string(EnumName(RESOURCE::EVO_STONE)), LiveClaimActions::kDailyBonusStones);
        UserDataLinks::ShowReward(shown, "", 5.0f);
    }
    CheckAvailable();
}

// Replaces the stock-based look without calling the base. The sold-out object stays hidden and the
// button stays visible, merely unusable when no claim is possible. A missing or still loading
// profile counts as no claim.
void ShopDailyBonusItem::CheckAvailable() {
    const UserProfile* profile = UserProfile::Peek();
    const bool can = profile && profile->Loaded && LiveClaimActions::CanClaimDailyBonus(*profile);
    if (buttonDisable) buttonDisable->SetActive(false);
    if (Interaction) {
        Interaction->gameObject()->SetActive(true);
        Interaction->SetInteractable(can);
    }
}

void ShopDailyBonusItem::RedrawAfterReset() {
    // The profile's reset listens earlier, so it runs after this: redraw once it has.
    engine::Ref<ShopDailyBonusItem> self(this);
    // The lambda holds a Ref and tests it, because the card may be gone by the time the deferred
    // call runs.
    engine::Application::CallLater([self] {
        if (self) self->CheckAvailable();
    });
}

void ShopDailyBonusItem::OnEnable() {
    ShopBasicItem::OnEnable();
    // Drawn on each enable, since events raised while the card was disabled did not reach it.
    ShowClaim();
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->OnBuyDailyBonus.AddListener(this, &ShopDailyBonusItem::CheckAvailable);
        hub->OnResetNewDay.AddListener(this, &ShopDailyBonusItem::RedrawAfterReset);
    }
}

void ShopDailyBonusItem::OnDisable() {
    ShopBasicItem::OnDisable();
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->OnBuyDailyBonus.RemoveListener(this, &ShopDailyBonusItem::CheckAvailable);
        hub->OnResetNewDay.RemoveListener(this, &ShopDailyBonusItem::RedrawAfterReset);
    }
}
