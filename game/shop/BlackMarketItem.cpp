/*
 * Builds one covered shop cell, fills it from a pack and holds back the purchase until the cover
 * is off. Init works out the reward and puts the cover back, Reveal sets the cell's flag in the
 * profile's BlackMarketItemRevealedIndex and saves, and BuyPack reads that same flag. The revealed
 * state therefore lives in the profile, not in the cell, and survives a cell being filled again.
 */
#include "game/shop/BlackMarketItem.h"

#include <cstdlib>

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/config/enums/ShortcutType.h"
#include "game/core/StringExtensions.h"
#include "game/core/Utils.h"
#include "game/data/IAPData.h"
#include "game/data/Reward.h"
#include "game/data/UserProfile.h"
#include "game/features/RewardItem.h"
#include "game/shop/PopupTradeConfirm.h"
#include "game/shop/ScreenBlackMarket.h"
#include "game/shop/ShopTradeItem.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIListReward.h"
#include "game/ui/UISprite.h"
#include "game/ui/UITweener.h"

namespace {
// Null until the profile is loaded; callers then treat the cell as covered and the drawn hero as
// HERO::NONE.
IAPData* Market() {
    UserProfile* profile = UserProfile::Peek();
    return profile && profile->Loaded ? profile->IAP.get() : nullptr;
}
}  // namespace

void BlackMarketItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate<BlackMarketItem>(kTemplate);
}

void BlackMarketItem::BuildMore(engine::ui::Builder& b) {
    // This cell shows a single reward in rewardItem, so the inherited list is hidden and its
    // reference dropped.
    if (listReward) listReward->gameObject()->SetActive(false);
    listReward = nullptr;
    bgSprite = imgCard;
    listBG = {engine::Color::FromRGBA(0x6B4A12F0), engine::Color::FromRGBA(0x5A1E3CF0),
              engine::Color::FromRGBA(0x253049F0)};
    listCover = {engine::Color::FromRGBA(0xE0A526FF), engine::Color::FromRGBA(0xC23B6BFF),
                 engine::Color::FromRGBA(0x3A4A6EFF)};
    b.Node("Offer").Size(180, 180).Pos(0, 90).AddTo<RewardItem>(&rewardItem);
    rewardItem->Build(b, 180);
    engine::ui::CanvasGroup* group = nullptr;
    b.Button("Cover", &revealBtn).Stretch().AddGroup(&group).AddTo<UITweener>(&tweener);
    cover = b.Get<engine::ui::Image>();
    tweener->Root = group;
    tweener->HideInFinish = true;
    // Both tweens have the same timing, so the cover fades while it grows by a quarter.
    tweener->Anims = {{ANIM::FADE, 0.0f, 0.35f, 1.0f, 0.0f}, {ANIM::SCALE, 0.0f, 0.35f, 1.0f, 1.25f}};
    b.Children([&] {
        b.Text("Mark")
            .Stretch()
            .FontSize(160)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .Label("?");
    });
}

bool BlackMarketItem::IsRevealed() const {
    const IAPData* iap = Market();
    // The remainder keeps the flag number within 0 to 31; indexes 1 and 33 would share flag 1.
    return iap && Utils::CheckFlag(iap->BlackMarketItemRevealedIndex, ItemIndex % 32);
}

void BlackMarketItem::Init(const ShopPack& pack) {
    myReward = RewardList();
    // The base Init comes before Rewards(), which takes no pack and so depends on what the cell
    // already holds.
    ShopBasicItem::Init(pack);
    if (ItemIcon) ItemIcon->Hide();
    const IAPData* iap = Market();
    if (IAPData::IsEpicHeroPack(pack.CodeName))
        myReward.Add(std::string(EnumName(iap ? iap->RandomEpicCodeName : HERO::NONE)), 1, kHeroStar);
    else if (IAPData::IsLegendHeroPack(pack.CodeName))
        myReward.Add(std::string(EnumName(iap ? iap->RandomLegendCodeName : HERO::NONE)), 1, kHeroStar);
    else
        myReward = Rewards();
    const Reward first = ShopTradeItem::FirstReward(myReward);
    if (rewardItem) rewardItem->Init(first);
    if (QuantityLb) QuantityLb->SetText(Localization::Get(std::string_view(first.CodeName())));
    // Best wins over hot: a pack with both marks gets look 0, and one with neither gets 2.
    const std::size_t look = pack.IsBestPack ? 0 : pack.IsHotPack ? 1 : 2;
    if (bgSprite && look < listBG.size()) bgSprite->SetColor(listBG[look]);
    if (cover && look < listCover.size()) cover->SetColor(listCover[look]);
    // A cell filled again may still carry the end state of an earlier reveal, so the tween is
    // reset before the cover is shown.
    if (tweener) tweener->Reset();
    if (revealBtn) {
        revealBtn->gameObject()->SetActive(!IsRevealed());
        // Init can run again on the same cell; clearing first keeps one Reveal per tap.
        revealBtn->onClick.RemoveAllListeners();
        revealBtn->onClick.AddListener(this, &BlackMarketItem::Reveal);
    }
}

void BlackMarketItem::Reveal() {
    IAPData* iap = Market();
    if (!iap || IsRevealed()) return;
    if (tweener) tweener->AnimIn();
    iap->BlackMarketItemRevealedIndex = Utils::RaiseFlag(iap->BlackMarketItemRevealedIndex, ItemIndex % 32);
    iap->Save(true);
    // The flag is already raised here, so an open screen and the badge below both see the new
    // state.
    if (GUIManager* gui = GUIManager::Peek())
        if (auto* screen = dynamic_cast<ScreenBlackMarket*>(gui->GetPanel(UI_PANEL::BlackMarketScreen));
            screen && screen->IsOpen())
            screen->CheckReveal();
    LocalNotification::RefreshBadge(ShortcutType::BlackMarket);
}

void BlackMarketItem::BuyPack() {
    if (IsSoldOut()) return;
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    if (!IsRevealed()) return;
    // The confirmation can outlive the cell, so the callback holds a Ref and tests it before
    // buying.
    engine::Ref<BlackMarketItem> self(this);
    PopupTradeConfirm::Show(ShopTradeItem::FirstReward(myReward), ShopTradeItem::PositiveCost(cfg), [self] {
        if (self) self->ConfirmBuyPack();
    });
}
