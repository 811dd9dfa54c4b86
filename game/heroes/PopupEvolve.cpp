/*
 * Shows what evolving a hero at a given star costs and gives, and carries it out through
 * HeroEvolveAction::Apply. OnAppear takes a private copy of the owned hero and sets the requested
 * star on it; Fill draws the popup from that copy, and Evolve sends its code and star to Apply.
 * After a success, the follow-up popups are queued in order: success, then any refund, then any
 * sale. The queued calls capture values, so they do not depend on this popup, which closes
 * straight after.
 */
#include "game/heroes/PopupEvolve.h"

#include "engine/objects/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/config/ConfigLookup.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/IAPSystem.h"
#include "game/config/ShopPack.h"
#include "game/data/HeroEvolveAction.h"
#include "game/data/SaleLegendData.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupShowReward.h"
#include "game/heroes/HeroItem.h"
#include "game/heroes/HeroLinks.h"
#include "game/heroes/HeroLook.h"
#include "game/heroes/HeroTutorial.h"
#include "game/heroes/PopupEvolveSuccess.h"
#include "game/heroes/StarBar.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupNotify.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

namespace {

// Builds an icon with an amount label beside it. The label is returned through the reference, so
// the caller's field points at it and Fill can write the price later.
void Cost(engine::ui::Builder& b, const std::string& name, const std::string& sprite, float x,
          engine::Ref<UILabel>& label) {
    b.Node(name).Size(260, 80).Pos(x, -150).Children([&] {
        b.Image("Icon").Size(64, 64).Anchor(engine::ui::Left).Pos(20, 0).RaycastTarget(false);
        auto* icon = b.node().AddComponent<UISprite>();
        icon->Atlas = "items";
        icon->image = b.Get<engine::ui::Image>();
        icon->SetSprite(sprite);
        b.Text("Amount")
            .Size(160, 60)
            .Anchor(engine::ui::Right)
            .Pos(0, 0)
            .FontSize(32)
            .Align(engine::ui::Left)
            .RaycastTarget(false)
            .AddTo<UILabel>(&label);
    });
}

// The sale popup opens the configured pack around this hero, ending 3 days on.
void QueueSale(SHOP_PACK packName, HERO hero) {
    const ConfigManager* cfg = ConfigManager::Peek();
    const ShopPack* pack = cfg && cfg->IAPSystemCfg ? cfg->IAPSystemCfg->GetShopSalePack(packName) : nullptr;
    if (!pack) {
        engine::LogWarning("[PopupEvolve] no sale pack " + EnumToString(packName));
        return;
    }
    // The configured pack is shared, so the hero's name goes into a copy.
    ShopPack offer = pack->Clone();
    // The first reward name is replaced, or added if the list is empty; later names stay. A list
    // of A and B becomes the hero and B.
    if (offer.RewardCodeName.empty())
        offer.RewardCodeName.push_back(EnumToString(hero));
    else
        offer.RewardCodeName.front() = EnumToString(hero);
    // The end is fixed when the offer is queued, so time spent waiting behind other popups counts
    // against it.
    const engine::DateTime end = engine::Clock::Current()->Now().AddDays(SaleLegendData::kDays);
    GUIManager::Instance()->AddPopupQueue([offer, end] {
        // The link is checked when the queue reaches this entry, not when it is added.
        if (HeroLinks::ShowSaleHero)
            HeroLinks::ShowSaleHero(offer, end);
        else
            engine::LogWarning("[PopupEvolve] the sale popup is not linked");
    });
}

}  // namespace

// Returns null when there is no GUIManager or it gives no panel.
PopupEvolve* PopupEvolve::Show(HERO codeName, int star) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupEvolve>(UI_PANEL::PopupEvolve) : nullptr;
    if (popup) popup->OnAppear(codeName, star);
    return popup;
}

void PopupEvolve::Build(engine::ui::Builder& b) {
    BuildFrame(b, 1000, 760, [&] {
        b.Text("Title")
            .Size(900, 70)
            .Pos(0, 320)
            .FontSize(44)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFD966FF)
            .AddTo<UILabel>(&titleLb);
        heroCard = HeroItem::Make(b, "Result", 220, 280);
        b.Pos(220, 100);
        // The card is only a picture of the result, so it must not react to taps.
        if (heroCard->Interaction) heroCard->Interaction->SetInteractable(false);
        b.Image("Material", &materialBG).Size(220, 220).Pos(-220, 130).Children([&] {
            b.Image("Icon").Size(180, 180).Pos(0, 10).RaycastTarget(false);
            materialIcon = b.node().AddComponent<UISprite>();
            materialIcon->Atlas = "heroes";
            materialIcon->image = b.Get<engine::ui::Image>();
            // The Pos after Make places the star bar just made, so the two calls must stay
            // together.
            materialStar = StarBar::Make(b, "Stars", 28);
            b.Pos(0, -95);
            b.Text("Amount")
                .Size(200, 50)
                .Anchor(engine::ui::BottomRight)
                .Pos(-10, 45)
                .FontSize(34)
                .Bold()
                .Align(engine::ui::Right)
                .RaycastTarget(false)
                .AddTo<UILabel>(&materialLb);
        });
        b.Text("Arrow").Size(80, 80).Pos(0, 120).FontSize(60).Align(engine::ui::Center).Label(">");
        Cost(b, "Stone", "EVO_STONE", -170, stoneLb);
        Cost(b, "Gold", "GOLD", 170, goldLb);
        b.Button("Evolve", &evolveButton).Size(360, 110).Pos(0, -290).Color(0x8E44ADFF).Children([&] {
            b.Text("Label")
                .Stretch()
                .FontSize(38)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false)
                .AddTo<UILabel>(&evolveLb);
        });
    });
}

void PopupEvolve::OnAppear(HERO codeName, int star) {
    if (isInited) return;
    const Hero* owned = HeroLook::Owned(codeName);
    if (!owned) {
        Close();  // nothing of a hero not owned evolves
        return;
    }
    // Works on a clone, so setting the requested star leaves the owned record alone. Fill and
    // Evolve both read this star, which keeps the price shown and the evolve asked for on the same
    // star.
    Data = owned->Clone();
    Data->Star = star;
    evolved_ = false;
    UIPanel::OnAppear(0.0f);
    Fill();
    HeroTutorial::Advance(Tutorial::FirstEvo, {7});
}

// Fills as much as the configuration allows. Without a hero configuration nothing is drawn;
// without an evolve row the result card, title and button text still appear, but the costs stay
// blank.
void PopupEvolve::Fill() {
    if (!Data) return;
    const int s = Data->Star;
    MyCfg = Data->GetConfig();
    const HeroSystemConfig* table = HeroLook::Table();
    // The row is looked up by the current star, not by the star being reached.
    EvolveCfg = table ? table->GetEvolveConfigByLevel(static_cast<EVOLVE_LEVEL>(s)) : nullptr;
    if (!MyCfg) return;
    const RARITY rarity = MyCfg->Rarity;
    // The price lists start at the rarity whose value is 1, so rarity 3 reads index 2. Rarity 0
    // gives -1, which is caught below and shown as a price of 0.
    const int r = EnumToInt(rarity) - 1;
    // A second copy carries the higher star, because Data must keep the star that Evolve will
    // send. For star 5 the card shows star 6.
    Hero result = *Data;
    result.Star = s + 1;
    result.IsFake = true;  // a picture of the result, never the saved record
    if (heroCard) heroCard->Init(&result);
    // The wording changes at star 7: star 6 still uses EvolveLb, star 7 uses SuperEvolveLb.
    const std::string key = s > 6 ? "SuperEvolveLb" : "EvolveLb";
    if (titleLb)
        titleLb->SetText(Localization::Get(std::string_view(EnumName(Data->CodeName))) + " " +
                         Localization::Get(std::string_view(key)));
    if (evolveLb) evolveLb->SetText(Localization::Get(std::string_view(key)));
    if (!EvolveCfg) return;
    if (materialStar) materialStar->Setup(EnumToInt(EvolveCfg->MaterialLevel), rarity, true);
    if (materialIcon) materialIcon->SetSprite(std::string(EnumName(Data->CodeName)));
    if (materialLb) {
        // Below star 7 the label shows one more than MaterialCost. With a MaterialCost of 2, star
        // 6 shows x3 and star 7 shows x2.
        materialLb->SetText("x" +
                            std::to_string(s < 7 ? EvolveCfg->MaterialCost + 1 : EvolveCfg->MaterialCost));
        materialLb->SetColor(HeroLook::TextColor(rarity));
    }
    if (materialBG) materialBG->SetColor(HeroLook::BGColor(rarity));
    Hero::WarnOutside(Data->CodeName, "StoneByRarity", r, EvolveCfg->StoneByRarity.size());
    if (stoneLb) stoneLb->SetText(HeroLook::Whole(r >= 0 ? ValueAtLevel(EvolveCfg->StoneByRarity, r, 0) : 0));
    if (goldLb) goldLb->SetText(HeroLook::Whole(r >= 0 ? ValueAtLevel(EvolveCfg->GoldByRarity, r, 0) : 0));
}

void PopupEvolve::Evolve() {
    UserProfile* profile = HeroLook::Profile();
    if (evolved_ || !Data || !profile) return;
    const HERO code = Data->CodeName;
    // Apply decides whether the evolve goes through; the prices on the labels are not consulted.
    const HeroEvolveAction::Outcome out = HeroEvolveAction::Apply(*profile, code, Data->Star);
    // These two results end silently, while other failures play a sound and show the resource
    // warning. In both cases evolved_ stays false and the popup stays open, so the player can try
    // again.
    if (out.result == HeroEvolveAction::Result::NoRow || out.result == HeroEvolveAction::Result::NotOwned)
        return;
    if (!out.Ok()) {
        AudioAssistant::Shot(TYPE_SOUND::NOT_ENOUGH_CURENCY);
        PopupNotify::Show(Localization::Get(KEY_LOCALIZATION::INSUFFICIENT_RESOURCES_WARNING));
        return;
    }
    // Set only after a success, and before anything is queued, so another tap cannot evolve or
    // queue a second time.
    evolved_ = true;
    GUIManager* gui = GUIManager::Instance();
    gui->AddPopupQueue([code] { PopupEvolveSuccess::Show(code); });
    if (!out.refund.Empty()) {
        // The queued call runs after this method has returned, so it needs its own copy of the
        // rewards.
        RewardList refund = out.refund;
        gui->AddPopupQueue([refund] {
            PopupShowReward::Show(refund, Localization::Get(std::string_view("RefundEvo")), 5.0f);
        });
    }
    if (out.sale != SHOP_PACK::NONE) QueueSale(out.sale, code);
    AudioAssistant::Shot(TYPE_SOUND::EVOLVE_SUCCESS);
    // Reached only after a successful evolve; opening the popup advances the same tutorial with
    // its own step.
    HeroTutorial::Advance(Tutorial::FirstEvo, {8});
    Close();
}

void PopupEvolve::RegisterEvent() {
    HeroPopup::RegisterEvent();
    if (evolveButton) evolveButton->onClick.AddListener(this, &PopupEvolve::Evolve);
}

// Clears every listener on the button, not just the one added by RegisterEvent.
void PopupEvolve::UnregisterEvent() {
    HeroPopup::UnregisterEvent();
    if (evolveButton) evolveButton->onClick.RemoveAllListeners();
}
