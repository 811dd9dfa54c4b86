/*
 * Shows one recruitment slot as a card and lets the player try for its hero for free or buy it.
 * Make builds the parts, and Init draws the slot's state from the user's recruitment data. Recruit
 * and Buy pass the slot number to RecruitmentActions, report the outcome and call Init again, so
 * the card shows the stored state and keeps no tally of its own. Init must have run before either
 * of them does anything, since it sets the slot number they check.
 */
#include "game/heroes/RecruitmentHeroItem.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/platform/NumberFormat.h"
#include "engine/render/SkeletonData.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/RecruitmentSystem.h"
#include "game/core/StringExtensions.h"
#include "game/data/RecruitmentActions.h"
#include "game/data/RecruitmentData.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupFrame.h"
#include "game/features/PopupShowReward.h"
#include "game/heroes/GradientText.h"
#include "game/heroes/HeroItem.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupBuyConfirm.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/UILocalize.h"

namespace {

// Null while no config manager or hero table exists, so callers have to test the result.
const HeroSystemConfig* Heroes() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->HeroSystemCfg.get() : nullptr;
}

// The total shown next to the tries left. Without a recruitment config it falls back to 0.
int FreeTries() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg && cfg->RecruitmentSystem ? cfg->RecruitmentSystem->FreeCountPerSlot : 0;
}

std::string HeroName(HERO hero) {
    return Localization::Get(EnumName(hero));
}

}  // namespace

RecruitmentHeroItem* RecruitmentHeroItem::Make(engine::ui::Builder& b, int index) {
    RecruitmentHeroItem* item = nullptr;
    b.Image("Slot" + std::to_string(index), nullptr)
        .Size(520, 800)
        .Color(0x24324DFF)
        .AddTo<RecruitmentHeroItem>(&item);
    // Init uses the rarity number as the index here, so the order must follow the values of
    // RARITY.
    item->sprBgHero = {"BigBG_COMMON", "BigBG_RARE", "BigBG_EPIC", "BigBG_LEGENDARY"};
    b.Children([&] {
        b.Image("Backdrop", &item->imgBgHero).Size(480, 440).Pos(0, 150).RaycastTarget(false);
        b.Image("Fade", &item->colorFade).Size(480, 440).Pos(0, 150).Alpha(0.25f).RaycastTarget(false);
        b.Node("Hero").Size(420, 420).Pos(0, 150).Add<engine::SkeletonGraphic>().Bind(&item->heroView);
        b.Node("Novice").Size(300, 300).Pos(0, 120).Add<engine::SkeletonGraphic>().Bind(&item->noviceView);
        item->infoHero = HeroItem::Make(b, "Card", 150, 190);
        b.Pos(-160, -160);
        engine::ui::RectTransform* group = nullptr;
        b.Node("RecruitGroup", &group).Size(500, 330).Pos(0, -230).Children([&] {
            b.Text("Free", &item->freeRecruitTime)
                .Size(300, 50)
                .Pos(80, 110)
                .FontSize(28)
                .Align(engine::ui::Center)
                .TextColor(0xFFFFFFFF)
                .RaycastTarget(false);
            PopupFrame::CaptionButton(b, "Recruit", &item->buttonRecruit, 280, 90, 80, 40, 0x2E9E4FFF,
                                      EnumToInt(KEY_LOCALIZATION::RecruitLb));
            // Stands in for the recruit button when no tries are left. It covers the same spot,
            // and Init shows one or the other.
            engine::ui::Image* off = nullptr;
            b.Image("RecruitOff", &off)
                .Size(280, 90)
                .Pos(80, 40)
                .Color(0x4A4F5AFF)
                .RaycastTarget(false)
                .Children([&] {
                    b.Text("Label")
                        .Stretch(6)
                        .FontSize(30)
                        .Bold()
                        .Align(engine::ui::Center)
                        .TextColor(0xA0A6B0FF)
                        .RaycastTarget(false)
                        .Label("-");
                });
            item->buttonRecruitDsiable = off->gameObject();
            b.Button("Buy", &item->buttonBuy).Size(280, 90).Pos(80, -70).Color(0xC77A1EFF).Children([&] {
                b.Image("Currency", &item->costType).Size(50, 50).Pos(-80, 0).RaycastTarget(false);
                b.Text("Cost", &item->costLb)
                    .Size(160, 60)
                    .Pos(30, 0)
                    .FontSize(32)
                    .Bold()
                    .Align(engine::ui::Center)
                    .TextColor(0xFFFFFFFF)
                    .RaycastTarget(false);
            });
        });
        item->recruitGroup = group->gameObject();
        engine::ui::Text* done = nullptr;
        b.Text("Recruited", &done)
            .Size(460, 120)
            .Pos(0, -230)
            .FontSize(44)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0x5AD16AFF)
            .RaycastTarget(false)
            .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::RecruitedLb); });
        // Lies where the recruit group is. Init shows this text for a recruited hero and the group
        // for one still to be won.
        item->recruitSuccessObj = done->gameObject();
    });
    return item;
}

void RecruitmentHeroItem::Init(int index) {
    if (index < 0) return;
    UserProfile* user = UserProfile::Peek();
    // Looked up once and then kept, so later calls go on using the same recruitment data.
    if (!Data && user) Data = user->RecruitmentData.get();
    myIndex = index;
    // A slot past the end of the hero list hides its card. With three heroes, index 3 is hidden,
    // and a later Init brings the card back once the list is long enough.
    if (!Data || static_cast<std::size_t>(index) >= Data->CurrentHeroes.size()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    const auto i = static_cast<std::size_t>(index);
    const HERO hero = Data->CurrentHeroes[i];
    const ConfigManager* cfg = ConfigManager::Peek();
    recruitmentCfg =
        cfg && cfg->RecruitmentSystem ? cfg->RecruitmentSystem->GetRecruitmentCfg(hero) : nullptr;
    const HeroSystemConfig* heroes = Heroes();
    // The skeleton is set up again only for a different hero. A redraw after a try on the same
    // hero leaves the idle animation running.
    if (hero != shownHero) {
        shownHero = hero;
        myHeroConfig = heroes ? heroes->GetHeroByName(hero) : nullptr;
        // Common heroes use the smaller novice view, other rarities the large one. The view not in
        // use is switched off, so two figures never overlap.
        const bool novice = myHeroConfig && myHeroConfig->Rarity == RARITY::COMMON;
        engine::SkeletonGraphic* view = novice ? noviceView.get() : heroView.get();
        if (heroView) heroView->gameObject()->SetActive(!novice);
        if (noviceView) noviceView->gameObject()->SetActive(novice);
        if (view && myHeroConfig) {
            // A hero without skeleton data of its own falls back to its avatar entry.
            view->SetSkeletonData(engine::SkeletonData::WithClip(
                myHeroConfig->skeletonData.empty() ? myHeroConfig->playerAvatar : myHeroConfig->skeletonData,
                "idle", 1.0f));
            // Has to come before state(), so that the animation is set on the skeleton just
            // assigned.
            view->Initialize();
            view->state().SetAnimation(0, "idle", true);
        }
    }
    if (myHeroConfig) {
        const int rarity = EnumToInt(myHeroConfig->Rarity);
        // A rarity without a picture in the list keeps the backdrop already shown.
        if (imgBgHero && rarity >= 0 && static_cast<std::size_t>(rarity) < sprBgHero.size())
            imgBgHero->SetSprite(sprBgHero[static_cast<std::size_t>(rarity)]);
        if (colorFade && heroes) colorFade->SetColor(GradientText::Of(heroes->GetBGColor(rarity)));
        if (infoHero) infoHero->Init(*myHeroConfig);
    }
    // Read at the same index as the hero, as are the tries below, so these lists must be at least
    // as long as CurrentHeroes.
    const bool recruited = Data->RecruitSuccess[i];
    if (recruitGroup) recruitGroup->SetActive(!recruited);
    if (recruitSuccessObj) recruitSuccessObj->SetActive(recruited);
    // The rest updates parts inside the recruit group, which is hidden for a recruited hero.
    if (recruited) return;
    const int tries = Data->CurrentRecruitTime[i];
    // No tries left blocks the free attempt alone; the buy button stays as it is.
    if (buttonRecruitDsiable) buttonRecruitDsiable->SetActive(tries <= 0);
    if (buttonRecruit) buttonRecruit->gameObject()->SetActive(tries > 0);
    // With 2 tries left of 3, the text is the localized word for free followed by (2/3).
    if (freeRecruitTime)
        freeRecruitTime->SetText(StringExtensions::FillFormat(
            "{0} ({1}/{2})",
            {Localization::Get(KEY_LOCALIZATION::FREE), std::to_string(tries), std::to_string(FreeTries())}));
    if (recruitmentCfg) {
        if (costType) costType->SetSprite(recruitmentCfg->ResourceNeed);
        if (costLb)
            costLb->SetText(engine::NumberFormat::Grouped(static_cast<long long>(recruitmentCfg->Price)));
    }
}

void RecruitmentHeroItem::Recruit() {
    UserProfile* user = UserProfile::Peek();
    if (!user || myIndex < 0) return;
    const RecruitmentActions::Outcome got = RecruitmentActions::Recruit(*user, myIndex);
    switch (got.result) {
        // Returns without a redraw, as the card already shows that no tries are left.
        case RecruitmentActions::Result::NoTries:
            PopupWarning::Show(Localization::Get(std::string_view("NoRecruitmentTime")), 2.0f);
            return;
        // Leaves the switch with a break and not a return, so the tries left are read and drawn
        // again below.
        case RecruitmentActions::Result::Failed:
            PopupWarning::Show(
                StringExtensions::FillFormat(Localization::Get(std::string_view("RecruitFailed")),
                                             {HeroName(shownHero)}),
                2.0f);
            break;
        case RecruitmentActions::Result::Done:
        // Handled like Done: the player sees the granted reward and the card is redrawn.
        case RecruitmentActions::Result::NotStored:
            PopupShowReward::Show(got.granted, "", 5.0f);
            break;
        default:
            return;
    }
    // Reads the slot again after the action, which updates the tries or switches the card to its
    // recruited look.
    Init(myIndex);
    LocalNotification::RefreshBadge(ShortcutType::Recruitment);
}

void RecruitmentHeroItem::Buy() {
    UserProfile* user = UserProfile::Peek();
    // A recruited slot ends here, before a price is looked up or a question is put to the player.
    if (!user || myIndex < 0 || !Data || Data->RecruitSuccess[static_cast<std::size_t>(myIndex)]) return;
    const Reward cost = RecruitmentActions::Price(*user, myIndex);
    // An empty code name means the slot has no price, so there is nothing to confirm.
    if (cost.CodeName().empty()) return;
    // Spares the player a confirmation that can't succeed. The balance may still change while the
    // question is open, so the purchase reports a shortage of its own.
    if (!user->CanGetReward(cost)) {
        PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::INSUFFICIENT_RESOURCES_WARNING), 2.0f);
        return;
    }
    // The answer comes later, when the card may show another slot, so the number is fixed now and
    // the callback buys what the player was asked about.
    const int slot = myIndex;
    engine::Ref<RecruitmentHeroItem> self(this);
    // The confirmation gets the absolute amount, so the price appears without a minus sign
    // whatever sign the cost carries.
    PopupBuyConfirm::Show(StringExtensions::FillFormat(Localization::Get(std::string_view("BuyRecruitTitle")),
                                                       {HeroName(shownHero)}),
                          Localization::Get(std::string_view("BuyRecruitContent")),
                          Localization::Get(KEY_LOCALIZATION::Buy), cost.ToAbsReward(), [self, slot] {
                              // Fetched again and not captured, because the profile may have
                              // changed or gone since the question was opened.
                              UserProfile* u = UserProfile::Peek();
                              if (!u) return;
                              // Granted only once the price was charged; a recruited slot is refused.
                              const RecruitmentActions::Outcome got = RecruitmentActions::Buy(*u, slot);
                              if (got.result == RecruitmentActions::Result::NotEnough) {
                                  UserProfile::WarnNotEnough();
                                  return;
                              }
                              if (!got.Ok()) return;
                              // The card may be gone by the time the player answers. The purchase
                              // still counts then, and the reward and the badge are shown without
                              // it.
                              if (self) self->Init(slot);
                              PopupShowReward::Show(got.granted, "", 5.0f);
                              LocalNotification::RefreshBadge(ShortcutType::Recruitment);
                          });
}
