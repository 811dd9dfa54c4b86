/*
 * A trade row that shows one reward and asks before it buys. BuildMore places a sprite, a hero
 * card and a quantity label on the row; Init fills them after the base class has run and shows
 * either the sprite or the card. BuyPack opens the popup, and the purchase goes on in
 * ConfirmBuyPack when the popup calls back.
 */
#include "game/shop/ShopTradeItem.h"

#include <cstdlib>

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/StringExtensions.h"
#include "game/data/Reward.h"
#include "game/data/RewardList.h"
#include "game/heroes/HeroItem.h"
#include "game/shop/PopupTradeConfirm.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIListReward.h"
#include "game/ui/UISprite.h"

void ShopTradeItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate<ShopTradeItem>(kTemplate);
}

void ShopTradeItem::BuildMore(engine::ui::Builder& b) {
    b.Image("Item").Size(150, 150).Pos(0, 110).RaycastTarget(false).With<UISprite>(
        [](UISprite& s) { s.Atlas = "items"; });
    item = b.Get<UISprite>();
    b.Node("HeroSlot").Size(170, 210).Pos(0, 80).Children([&] {
        hero = HeroItem::Make(b, "Hero", 170, 210);
    });
    b.Text("Quantity")
        .Size(kWidth - 30, 50)
        .Pos(0, -30)
        .FontSize(36)
        .Bold()
        .Align(engine::ui::Center)
        .RaycastTarget(false)
        .AddTo<UILabel>(&quantityLb2);
}

Reward ShopTradeItem::FirstReward(const RewardList& rewards) {
    return rewards.AllRewards().empty() ? Reward() : rewards.AllRewards().front();
}

Reward ShopTradeItem::PositiveCost(const ShopPack& pack) {
    // The sign of the stored cost is dropped: a CostQuantity of -500 and one of 500 both give 500.
    return Reward(pack.CostCodeName, std::llabs(pack.CostQuantity));
}

void ShopTradeItem::Init(const ShopPack& pack) {
    // The base class runs first, so nothing it does to the icon or the reward list can undo the
    // hiding below.
    ShopBasicItem::Init(pack);
    // One reward: the item or hero takes the icon's place, the list is not needed.
    if (ItemIcon) ItemIcon->Hide();
    if (listReward) listReward->gameObject()->SetActive(false);
    const Reward first = FirstReward(Rewards());
    const ConfigManager* cfg = ConfigManager::Peek();
    // This stays null for a reward that is no hero, while the hero configuration is absent, or
    // when the lookup finds nothing; the row then shows the reward's code name as an item sprite.
    const HeroConfig* heroRow =
        first.Type == REWARD_TYPE::HERO && cfg && cfg->HeroSystemCfg
            ? cfg->HeroSystemCfg->GetHeroByName(StringExtensions::ToEnum<HERO>(first.CodeName()))
            : nullptr;
    if (hero) {
        hero->gameObject()->SetActive(heroRow != nullptr);
        if (heroRow) hero->Init(*heroRow);
    }
    if (item) {
        item->gameObject()->SetActive(!heroRow);
        if (!heroRow) item->SetSprite(first.CodeName());
    }
    if (quantityLb2) quantityLb2->SetText("x" + std::to_string(first.Quantity));
}

void ShopTradeItem::BuyPack() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    if (IsSoldOut()) return;
    // The row may be gone by the time the popup calls back, so the callback holds a Ref and tests
    // it. The cfg passed below is the row's pack, not the ConfigManager that bears the same name
    // in Init.
    engine::Ref<ShopTradeItem> self(this);
    PopupTradeConfirm::Show(FirstReward(Rewards()), PositiveCost(cfg), [self] {
        if (self) self->ConfirmBuyPack();
    });
}
