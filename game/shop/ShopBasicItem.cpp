/*
 * Draws a shop card for one pack and carries out its purchase. Init copies the pack into cfg, and
 * the rest of the card, from rewards and price to stock and the buy checks, works from that copy.
 * CheckAvailable takes a snapshot of the purchase record into data, which IsSoldOut then reads, so
 * it has to run after anything that may change the record. A click passes through BuyPack, which
 * can refuse, and then ConfirmBuyPack, which asks the profile to buy and refreshes the card.
 */
#include "game/shop/ShopBasicItem.h"

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/config/IAPSystem.h"
#include "game/core/StringExtensions.h"
#include "game/data/FormationData.h"
#include "game/data/IAPData.h"
#include "game/data/Reward.h"
#include "game/data/RewardList.h"
#include "game/data/UserProfile.h"
#include "game/features/ProgressionLinks.h"
#include "game/features/RewardItem.h"
#include "game/shop/ShopTabController.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupNotify.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIListReward.h"
#include "game/ui/UILocalize.h"
#include "game/ui/UIScrollview.h"
#include "game/ui/UISprite.h"

namespace {

constexpr const char* kRewardCell = "Shop.RewardCell";
constexpr float kCell = 84.0f;

UserProfile* Player() {
    UserProfile* u = UserProfile::Peek();
    return u && u->Loaded ? u : nullptr;
}

// Called for each card that is built, so the test for an existing template keeps it to one
// registration.
void RegisterRewardCell() {
    if (engine::Template::Has(kRewardCell)) return;
    engine::ui::Builder::RegisterTemplate(kRewardCell, [](engine::ui::Builder& b) {
        b.Size(kCell, kCell);
        b.node().AddComponent<RewardItem>()->Build(b, kCell);
    });
}

}  // namespace

void ShopBasicItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate<ShopBasicItem>(kTemplate);
}

void ShopBasicItem::Build(engine::ui::Builder& b) {
    // Has to come before the reward list below, which instantiates this template.
    RegisterRewardCell();
    b.Size(kWidth, kHeight);
    b.Children([&] {
        b.Image("Card").Stretch().Color(0x253049F0).RaycastTarget(false);
        b.Text("Name")
            .Size(kWidth - 30, 70)
            .Pos(0, kHeight / 2 - 45)
            .FontSize(34)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFE27AFF)
            .RaycastTarget(false)
            .AddTo<UILabel>(&QuantityLb);
        b.Image("Icon").Size(150, 150).Pos(0, 110).RaycastTarget(false).With<UISprite>(
            [](UISprite& s) { s.Atlas = "items"; });
        // Get reads from the node just built, so this line must directly follow the icon.
        ItemIcon = b.Get<UISprite>();
        b.Node("Rewards").Size(kWidth - 20, kCell).Pos(0, -30).Row(6).AddTo<UIListReward>(&listReward);
        b.Children([&] {
            engine::GameObject* cell = nullptr;
            // This cell serves as the prefab for the list's reward cells. It is inactive so that
            // it does not show up as a reward itself.
            b.Instance(kRewardCell, &cell).Active(false);
            auto* view = b.parent().AddComponent<UIScrollview>();
            view->Root = b.parent().GetComponent<engine::ui::RectTransform>();
            view->Prefab = cell ? cell->GetComponent<UIItem>() : nullptr;
            listReward->ScrollView = view;
        });
        b.Text("Stock")
            .Size(kWidth - 30, 50)
            .Pos(0, -110)
            .FontSize(30)
            .Align(engine::ui::Center)
            .RichText(true)
            .RaycastTarget(false)
            .AddTo<UILabel>(&stockLb);
        b.Button("Buy", &Interaction).Size(300, 90).Pos(0, -kHeight / 2 + 65).Color(0x27AE60FF).Children([&] {
            // AddTo must come before Children: the nested code writes the icon and price label
            // through cost, which AddTo sets.
            b.Node("Cost").Size(280, 80).AddTo<UIItem>(&cost).Children([&] {
                b.Image("Icon").Size(60, 60).Pos(-100, 0).RaycastTarget(false).With<UISprite>(
                    [](UISprite& s) { s.Atlas = "items"; });
                cost->ItemIcon = b.Get<UISprite>();
                b.Text("Price")
                    .Size(200, 80)
                    .Pos(30, 0)
                    .FontSize(38)
                    .Bold()
                    .Align(engine::ui::Center)
                    .RaycastTarget(false)
                    .AddTo<UILabel>(&cost->QuantityLb);
            });
        });
        engine::GameObject* soldOut = nullptr;
        // Takes the same place and size as the buy button; CheckAvailable shows one of the two.
        b.Image("SoldOut")
            .Size(300, 90)
            .Pos(0, -kHeight / 2 + 65)
            .Color(0x5A5F6BFF)
            .Bind(&soldOut)
            .Children([&] {
                b.Text("Label")
                    .Stretch()
                    .FontSize(36)
                    .Bold()
                    .Align(engine::ui::Center)
                    .RaycastTarget(false)
                    .With<UILocalize>([](UILocalize& l) { l.SetKey(std::string("SoldOut")); });
            })
            .Active(false);
        buttonDisable = soldOut;
        // Runs inside the card's child scope and after the shared parts exist, so what it adds
        // with the builder becomes part of the card.
        BuildMore(b);
    });
}

// The random hero codes come from the player's data; HERO::NONE stands in for both when no data is
// loaded.
RewardList ShopBasicItem::Rewards() const {
    const UserProfile* profile = Player();
    const IAPData* iap = profile ? profile->IAP.get() : nullptr;
    return RewardList(cfg.GetRewards(iap ? iap->RandomEpicCodeName : HERO::NONE,
                                     iap ? iap->RandomLegendCodeName : HERO::NONE));
}

void ShopBasicItem::Init(const ShopPack& pack) {
    // Must come first: Rewards, CheckAvailable and ShowPrice all read cfg, not the argument.
    cfg = pack;
    CodeName = EnumToString(pack.CodeName);
    if (QuantityLb) QuantityLb->SetText(Localization::Get(EnumName(pack.CodeName)));
    if (ItemIcon) {
        ItemIcon->SetSprite(pack.IconName);
        ItemIcon->MakePixelPerfect();
    }
    if (listReward) listReward->Init(Rewards(), "", false);
    CheckAvailable();
    if (Interaction) {
        // A card can be initialized again for another pack. Without clearing, each Init would add
        // a listener and one click would buy several times.
        Interaction->onClick.RemoveAllListeners();
        Interaction->onClick.AddListener(this, &ShopBasicItem::BuyPack);
    }
    ShowPrice();
}

// A pack without a store product shows its in-game cost with an icon; a store product shows a
// money price and hides the icon. Both branches set the icon's visibility, because a reused card
// may switch from one kind to the other. If the shop is missing, the in-game form is used as well.
void ShopBasicItem::ShowPrice() {
    if (!cost) return;
    std::shared_ptr<IAPSystem> shop = ShopTabController::Shop();
    if (cfg.IAP == IAP_PRODUCT::NONE || !shop) {
        cost->Init(cfg.CostCodeName, cfg.CostQuantity);
        if (cost->ItemIcon) cost->ItemIcon->Show();
        return;
    }
    if (cost->ItemIcon) cost->ItemIcon->Hide();
    if (cost->QuantityLb) cost->QuantityLb->SetText(PriceText(cfg, *shop));
}

std::string ShopBasicItem::PriceText(const ShopPack& pack, const IAPSystem& shop) {
    const IAPProductConfig* product = shop.GetIAP(pack.IAP);
    // A price of 4.99 becomes "4.99$"; an unknown product is shown with a price of zero.
    return fmt::format("{}$", product ? product->Price : 0.0f);
}

// A LimitBuy of 0 or less means no limit, and a pack without a record has not been bought. With a
// limit of 3, a BuyCount of 2 is still open and 3 is sold out.
bool ShopBasicItem::IsSoldOut() const {
    return data && cfg.LimitBuy > 0 && data->BuyCount >= cfg.LimitBuy;
}

bool ShopBasicItem::HasHeroReward() const {
    // Relies on ToEnum giving HERO::NONE for codes that are not heroes, such as items.
    for (const std::string& code : cfg.RewardCodeName)
        if (StringExtensions::ToEnum<HERO>(code) != HERO::NONE) return true;
    return false;
}

bool ShopBasicItem::FieldFullOfNovices() {
    const UserProfile* profile = Player();
    if (!profile || !profile->Formation) return false;
    const int onField = static_cast<int>(profile->Formation->CampaignNovices.size());
    // The margin lets the field go past the battle limit before buying is blocked: with a limit of
    // 10 and a margin of 5, 14 novices pass and 15 do not.
    return onField >= ProgressionLinks::Value(ProgressionLinks::MaxNoviceInBattle) + kNoviceMargin;
}

void ShopBasicItem::BuyPack() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    if (IsSoldOut()) return;
    // Only packs that contain a hero are held back by a full field; other packs skip the count.
    if (HasHeroReward() && FieldFullOfNovices()) {
        PopupNotify::Show(Localization::Get(std::string_view("MaxNoviceToBuy")));
        return;
    }
    ConfirmBuyPack();
}

void ShopBasicItem::ConfirmBuyPack() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    if (UserProfile* profile = Player()) profile->BuyShopPack(cfg.CodeName);
    // The record is read again right away, so the stock text and the button match what the profile
    // holds after the call.
    CheckAvailable();
}

// 2 left of 5 gives "2/5"; at 0 or below the text is wrapped in a red colour tag, which needs the
// rich text setting made on the label in Build.
std::string ShopBasicItem::StockText(int left, int limit) {
    const std::string text = fmt::format("{}/{}", left, limit);
    return left <= 0 ? "<color=#ff0000>" + text + "</color>" : text;
}

void ShopBasicItem::CheckAvailable() {
    const UserProfile* profile = Player();
    const PackData* record = profile && profile->IAP ? profile->IAP->GetPack(cfg.CodeName) : nullptr;
    // A copy, not a pointer, so the card does not depend on the record's lifetime. It must be set
    // before IsSoldOut, which would otherwise judge the old count.
    data = record ? std::optional<PackData>(*record) : std::nullopt;
    const bool soldOut = IsSoldOut();
    if (buttonDisable) buttonDisable->SetActive(soldOut);
    if (Interaction) Interaction->gameObject()->SetActive(!soldOut);
    if (!stockLb) return;
    // Unlimited packs clear the label, as a reused card may still show another pack's stock.
    if (cfg.LimitBuy <= 0) {
        stockLb->SetText("");
        return;
    }
    // With a limit of 5 and 2 bought this shows "3/5"; without a record the full "5/5".
    stockLb->SetText(StockText(data ? cfg.LimitBuy - data->BuyCount : cfg.LimitBuy, cfg.LimitBuy));
}
