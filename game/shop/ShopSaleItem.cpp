/*
 * Turns the newbie row into a timed sale with its own badges, countdown and purchase call. Init
 * takes the pack and InitTime the end; a row enabled without an end gives itself a default one.
 * While enabled, the hub's per-second event drives UpdateTime, which stops at the end and raises
 * OnReloadShopSale. A tap goes to the profile's OnBuySaleLegendPack rather than to ConfirmBuyPack.
 */
#include "game/shop/ShopSaleItem.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/core/StringExtensions.h"
#include "game/data/IAPData.h"
#include "game/data/SaleLegendData.h"
#include "game/data/UserProfile.h"
#include "game/shop/PopupSaleBase.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

void ShopSaleItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate<ShopSaleItem>(kTemplate);
}

void ShopSaleItem::BuildMore(engine::ui::Builder& b) {
    // Builds the cell list and the discount badge, which Init and ShowSaleBadge of the parent rely
    // on.
    ShopNewbieItem::BuildMore(b);
    engine::GameObject* hero = nullptr;
    engine::GameObject* levelUp = nullptr;
    // The hero and level-up badges share one spot, and Init activates exactly one of them. They
    // span x = -60 to 60, clear of the discount badge that starts at 70.
    b.Image("HeroBadge")
        .Size(120, 120)
        .Pos(0, 130)
        .Color(0x6C2BD9FF)
        .RaycastTarget(false)
        .Bind(&hero)
        .Children([&] {
            b.Image("Hero").Stretch(6).RaycastTarget(false).With<UISprite>(
                [](UISprite& s) { s.Atlas = "heroes"; });
            // Get reads from the node the builder is on, so this must come right after the "Hero"
            // image.
            imgHero = b.Get<UISprite>();
        });
    b.Image("LevelUpBadge")
        .Size(120, 120)
        .Pos(0, 130)
        .Color(0x27AE60FF)
        .RaycastTarget(false)
        .Bind(&levelUp)
        .Children([&] {
            b.Text("Up")
                .Stretch()
                .FontSize(80)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false)
                .Label("UP");
        });
    objIconSaleHero = hero;
    objIconSaleLvlUp = levelUp;
    b.Text("Time")
        .Size(kWidth - 30, 36)
        .Pos(0, -90)
        .FontSize(28)
        .Bold()
        .Align(engine::ui::Center)
        .TextColor(0x8EF5A2FF)
        .RaycastTarget(false)
        .AddTo<UILabel>(&txtTime);
}

void ShopSaleItem::Init(const ShopPack& pack) {
    ShopNewbieItem::Init(pack);
    if (ItemIcon) ItemIcon->Hide();
    // These three packs sell a hero; any other pack in this row gets the level-up badge.
    const bool heroSale = pack.CodeName == SHOP_PACK::Sale_Legend1 ||
                          pack.CodeName == SHOP_PACK::Sale_Legend2 ||
                          pack.CodeName == SHOP_PACK::Sale_Legend3;
    if (objIconSaleHero) objIconSaleHero->SetActive(heroSale);
    if (objIconSaleLvlUp) objIconSaleLvlUp->SetActive(!heroSale);
    // The check for empty is needed because front() on an empty vector is undefined.
    const std::string first = pack.RewardCodeName.empty() ? std::string() : pack.RewardCodeName.front();
    // For a hero sale the pack's localized title is a pattern, filled with the localized name of
    // the first reward. A level-up sale keeps the title set by the parent's Init.
    if (heroSale) {
        if (imgHero) imgHero->SetSprite(first);
        if (QuantityLb)
            QuantityLb->SetText(StringExtensions::FillFormat(Localization::Get(EnumName(pack.CodeName)),
                                                             {Localization::Get(std::string_view(first))}));
    }
    ShowSaleBadge(false);
    // Activated last, so the row is already filled when it appears.
    gameObject()->SetActive(true);
}

void ShopSaleItem::CheckAvailable() {
    // Calls ShopBasicItem directly, passing over ShopNewbieItem, whose version would hide the
    // discount once sold out.
    ShopBasicItem::CheckAvailable();
    ShowSaleBadge(false);
}

void ShopSaleItem::InitTime(const engine::DateTime& end) {
    timeEnd = end;
    timeSet_ = true;
    // Must be set before UpdateTime, which returns at once when not counting. If the end has
    // already passed, OnReloadShopSale is raised before InitTime returns.
    counting_ = true;
    UpdateTime();
}

void ShopSaleItem::UpdateTime() {
    if (!counting_) return;
    const engine::TimeSpan left = timeEnd - GameClock::Now();
    if (txtTime) txtTime->SetText(PopupSaleBase::FormatTimeLeft(left));
    if (left > engine::TimeSpan()) return;
    // Cleared before the event, so later ticks, or a listener that calls back into UpdateTime,
    // cannot raise it again. The event comes last because its listeners may rebuild the list this
    // row belongs to.
    counting_ = false;
    if (auto* hub = EventGlobalManager::Peek()) hub->OnReloadShopSale.Raise();
}

void ShopSaleItem::BuyPack() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* profile = UserProfile::Peek();
    if (profile && profile->Loaded) profile->OnBuySaleLegendPack(cfg);
}

void ShopSaleItem::OnEnable() {
    ShopBasicItem::OnEnable();
    // The default applies just once: timeSet_ stays true, so disabling and enabling the row does
    // not extend the sale. An end that passed while disabled is noticed on the next tick.
    if (!timeSet_) InitTime(GameClock::Now().AddDays(SaleLegendData::kDays));
    if (auto* hub = EventGlobalManager::Peek())
        hub->UpdateTimePerSecond.AddListener(this, &ShopSaleItem::UpdateTime);
}

void ShopSaleItem::OnDisable() {
    ShopBasicItem::OnDisable();
    if (auto* hub = EventGlobalManager::Peek())
        hub->UpdateTimePerSecond.RemoveListener(this, &ShopSaleItem::UpdateTime);
}
