/*
 * Shows the reward for reaching one star level of a hero and lets the player claim it. Make fixes
 * the star and builds three overlapping button looks; Init reads the hero and picks the one to
 * show. A tap runs ClaimReward, which applies the claim to the profile and then calls Init again
 * with the updated hero, so the display follows the stored data. The shortcut badge and the hero
 * detail screen are refreshed last.
 */
#include "game/heroes/EvoRewardTab.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/enums/ShortcutType.h"
#include "game/data/EvoRewardClaimAction.h"
#include "game/data/Hero.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupShowReward.h"
#include "game/heroes/HeroLook.h"
#include "game/heroes/ScreenHeroDetail.h"
#include "game/heroes/StarBar.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

EvoRewardTab* EvoRewardTab::Make(engine::ui::Builder& b, int star, float width) {
    EvoRewardTab* tab = nullptr;
    b.Image("Star" + std::to_string(star))
        .Size(width, 380)
        .Color(0x222C46FF)
        .AddTo<EvoRewardTab>(&tab)
        .Children([&] {
            // Init takes no star of its own and reads this field, so it has to be set before the
            // first Init.
            tab->Star = star;
            tab->starBar = StarBar::Make(b, "Stars", 30);
            b.Pos(0, 150);
            b.Image("Icon").Size(110, 110).Pos(0, 50).RaycastTarget(false);
            auto* icon = b.node().AddComponent<UISprite>();
            icon->Atlas = "items";
            icon->image = b.Get<engine::ui::Image>();
            tab->ItemIcon = icon;
            b.Text("Quantity")
                .Size(width - 20, 50)
                .Pos(0, -30)
                .FontSize(30)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false)
                .AddTo<UILabel>(&tab->QuantityLb);
            b.Button("Claim", &tab->claimButton)
                .Size(width - 40, 80)
                .Pos(0, -130)
                .Color(0x3FAE5AFF)
                .Label(Localization::Get(std::string_view("ClaimLb")))
                .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "ClaimLb"); })
                .FontSize(30);
            b.Image("Disabled")
                .Size(width - 40, 80)
                .Pos(0, -130)
                .Color(0x555B6EFF)
                .Bind(&tab->disabledButton)
                .Label(Localization::Get(std::string_view("ClaimLb")))
                .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "ClaimLb"); })
                .FontSize(30);
            b.Image("Claimed")
                .Size(width - 40, 80)
                .Pos(0, -130)
                .Color(0x2C3A5CFF)
                .Bind(&tab->claimedMark)
                .Label(Localization::Get(std::string_view("Claimed")))
                .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "Claimed"); })
                .FontSize(30);
        });
    return tab;
}

void EvoRewardTab::Init(const Hero& data) {
    Data = data.CodeName;
    preview = data.IsFake;
    MyCfg = data.GetConfig();
    const HeroSystemConfig* table = HeroLook::Table();
    EvoCfg = table ? table->GetEvolveConfigByLevel(static_cast<EVOLVE_LEVEL>(Star)) : nullptr;
    // Without a hero configuration the tab stops here and keeps its earlier stars, reward and
    // buttons.
    if (!MyCfg) return;
    if (starBar) starBar->Setup(Star, MyCfg->Rarity, true);
    const Reward reward = EvoRewardClaimAction::RewardOf(Data, Star);
    UIItem::Init(reward.CodeName(), reward.Quantity);
    // The claim flags start at star 4: star 4 is index 0 and star 6 is index 2. A lower star wraps
    // to a huge index, and the Star >= 4 test below makes it count as unclaimed. A list too short
    // for the star also means unclaimed.
    const auto i = static_cast<std::size_t>(Star - 4);
    const bool claimed = Star >= 4 && i < data.EvolveRewards.size() && data.EvolveRewards[i] != 0;
    const bool reached = data.Star >= Star;
    // The three conditions exclude each other, so one look shows at a time. On a hero with 5
    // stars, an unclaimed star 5 tab shows the claim button, a star 6 tab the grey one, and a
    // claimed tab the mark. A preview hero gets the grey one for anything unclaimed.
    if (claimButton) claimButton->gameObject()->SetActive(!claimed && reached && !preview);
    if (disabledButton) disabledButton->SetActive(!claimed && (!reached || preview));
    if (claimedMark) claimedMark->SetActive(claimed);
    if (claimButton) {
        // ClaimReward calls Init again, so without the clearing each claim would add another
        // listener and one tap would run the claim several times.
        claimButton->onClick.RemoveAllListeners();
        claimButton->onClick.AddListener(this, &EvoRewardTab::ClaimReward);
    }
}

void EvoRewardTab::ClaimReward() {
    UserProfile* profile = HeroLook::Profile();
    // Tests preview again, although Init hides the button for such a hero, so a direct call cannot
    // change the profile either.
    if (!profile || preview) return;
    const EvoRewardClaimAction::Outcome out = EvoRewardClaimAction::Apply(*profile, Data, Star);
    // A refused claim ends silently: no sound, no reward popup and no refresh.
    if (!out.Ok()) return;
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    PopupShowReward::Show(out.reward, "", 5.0f);
    // Looks the hero up again after the claim, so Init sees the new flag and swaps the button for
    // the claimed mark.
    if (const Hero* hero = HeroLook::Owned(Data)) Init(*hero);
    LocalNotification::RefreshBadge(ShortcutType::HeroList);
    GUIManager* gui = GUIManager::Instance();
    // The panel may be absent or of another type; the cast then gives null and the detail screen's
    // refresh is skipped.
    if (auto* detail =
            gui ? dynamic_cast<ScreenHeroDetail*>(gui->GetPanel(UI_PANEL::HeroDetailScreen)) : nullptr)
        detail->InitEvoRewardVisual();
}
