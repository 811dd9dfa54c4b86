/*
 * Builds and runs the card for one hero's copies at one star. Init draws the card, and its tap
 * goes to Select, which branches by mode: dismissal, star picking or detail browsing. In dismissal
 * a tap changes nothing directly: it raises an event on the global hub, and the enabled cards
 * listening there adjust their own DismissData when hero and star match. Copy counts are stored
 * from 4 stars up, so slot 0 is star 4. The static Shows rules decide the markers from the record
 * they are given.
 */
#include "game/heroes/HeroMaterialItem.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/config/HeroConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/FormationData.h"
#include "game/data/HeroesData.h"
#include "game/data/UserProfile.h"
#include "game/heroes/HeroDetailTab.h"
#include "game/heroes/HeroFilter.h"
#include "game/heroes/HeroFilterBar.h"
#include "game/heroes/HeroLook.h"
#include "game/heroes/HeroTutorial.h"
#include "game/heroes/ScreenHeroDetail.h"
#include "game/heroes/StarBar.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

namespace {
// Keys that tell this card's two hub subscriptions apart; OnDisable must pass the same ones
// OnEnable used.
constexpr std::uintptr_t kAdd = 1, kRemove = 2;

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

HeroMaterialItem* HeroMaterialItem::Make(engine::ui::Builder& b, const std::string& name, float size) {
    HeroMaterialItem* card = nullptr;
    b.Button(name).Size(size, size).Color(0x2A3350FF).AddTo<HeroMaterialItem>(&card);
    card->Interaction = b.Get<engine::ui::Button>();
    card->bg = b.Get<engine::ui::Image>();
    b.Children([&] {
        // Always drawn (the frame hides when copies are held): it takes the card's taps.
        b.Image("RarityColor", &card->rarityColor).Stretch(6);
        b.Image("Icon").Size(size - 30, size - 30).Pos(0, 8).RaycastTarget(false);
        auto* icon = b.node().AddComponent<UISprite>();
        icon->Atlas = "heroes";
        icon->image = b.Get<engine::ui::Image>();
        card->ItemIcon = icon;
        b.Text("Quantity")
            .Size(size - 12, 30)
            .Anchor(engine::ui::BottomRight)
            .Pos(-8, 40)
            .FontSize(24)
            .Bold()
            .Align(engine::ui::Right)
            .RaycastTarget(false)
            .AddTo<UILabel>(&card->QuantityLb);
        // The star size scales with the card: 150 gives stars of 20, and the next line puts the
        // bar at y -61.
        card->starBar = StarBar::Make(b, "Stars", size / 7.5f);
        b.Pos(0, -size / 2 + 14);
        // Only a mark: the card's own button takes the taps.
        b.Toggle("Selecting", &card->selecting)
            .Stretch()
            .Color(0x00000000)
            .Interactable(false)
            .RaycastTarget(false);
        // The mark is tinted translucent so the portrait shows through, and refuses raycasts so it
        // does not block the card's taps.
        if (auto* mark = card->selecting->graphic()) {
            if (auto* image = mark->GetComponent<engine::ui::Image>()) {
                image->SetColor(engine::Color(1, 0.85f, 0.2f, 0.35f));
                image->SetRaycastTarget(false);
            }
        }
        b.Image("Evolve", nullptr)
            .Size(36, 36)
            .Anchor(engine::ui::TopLeft)
            .Pos(22, -22)
            .Color(0x3FD46BFF)
            .RaycastTarget(false)
            .Bind(&card->iconEvolve);
        b.Image("Reward")
            .Size(30, 30)
            .Anchor(engine::ui::TopRight)
            .Pos(-20, -20)
            .Color(0xE8403AFF)
            .RaycastTarget(false)
            .Bind(&card->iconReward);
        b.Image("Dismiss")
            .Size(30, 30)
            .Anchor(engine::ui::BottomLeft)
            .Pos(20, 20)
            .Color(0xF39C12FF)
            .RaycastTarget(false)
            .Bind(&card->iconDismiss);
        b.Image("InBattle")
            .Size(34, 20)
            .Anchor(engine::ui::BottomLeft)
            .Pos(24, 46)
            .Color(0x4FA3F7FF)
            .RaycastTarget(false)
            .Bind(&card->inBattle);
    });
    return card;
}

const Hero* HeroMaterialItem::Data() const {
    if (preview_) return &*preview_;
    return HeroLook::Owned(code_);
}

// Needs at least two copies at this star.
bool HeroMaterialItem::ShowsEvolve(const Hero& hero, int star) {
    return hero.GetMaterialCountByStar(star) > 1;
}

// A hero whose info was never checked shows the marker at every star. After that, slot star - 4
// decides: at star 5, EvolveRewards[1] equal to 0 shows it. Stars outside the list show nothing,
// and the test for a negative index must come before the cast to an unsigned type.
bool HeroMaterialItem::ShowsReward(const Hero& hero, int star) {
    if (!hero.InfoChecked) return true;
    const int i = star - 4;
    return i >= 0 && static_cast<std::size_t>(i) < hero.EvolveRewards.size() &&
           hero.EvolveRewards[static_cast<std::size_t>(i)] == 0;
}

// One copy is held back at the hero's own star. For a hero at star 6, a single copy at 6 cannot be
// dismissed, while a single copy at 5 can.
bool HeroMaterialItem::ShowsDismiss(const Hero& hero, int star) {
    return hero.GetMaterialCountByStar(star) > (star == hero.Star ? 1 : 0);
}

void HeroMaterialItem::Init(const Hero* hero, int star, bool revealed, bool select, bool showInBattle) {
    // Only the markers and the toggle are touched; the code, star and portrait of an earlier Init
    // remain.
    if (!hero) {
        if (selecting) selecting->SetInteractable(false);
        Show(iconReward, false);
        Show(iconEvolve, false);
        Show(iconDismiss, false);
        return;
    }
    code_ = hero->CodeName;
    if (hero->IsFake)
        preview_ = *hero;
    else
        preview_.reset();
    // Takes a fresh copy, which drops any dismissals counted so far. Dismiss must be set before
    // Init, or DismissData stays empty and dismiss taps do nothing.
    if (Dismiss) DismissData = *hero;
    MyCfg = hero->GetConfig();
    Star = star;
    Revealed = revealed;
    const RARITY rarity = MyCfg ? MyCfg->Rarity : RARITY::NONE;
    const UserProfile* profile = HeroLook::Profile();
    Show(inBattle, showInBattle && profile && profile->Formation &&
                       profile->Formation->CheckCampaignFormationContainHero(code_));
    if (revealed) {
        if (starBar) {
            starBar->gameObject()->SetActive(true);
            starBar->Setup(star, rarity, false);
        }
        if (ItemIcon) {
            ItemIcon->SetSprite(std::string(EnumName(code_)));
            ItemIcon->Show();
        }
        const int count = hero->GetMaterialCountByStar(star);
        if (QuantityLb) {
            // The quantity is shown up to star 7 only.
            if (star <= 7) {
                QuantityLb->Show();
                QuantityLb->SetText("x" + std::to_string(count));
                QuantityLb->SetColor(HeroLook::TextColor(rarity));
            } else {
                QuantityLb->Hide();
            }
        }
        // With no copies held, the frame image is enabled and the portrait is dimmed to half; with
        // at least one, the frame goes and the portrait is opaque.
        if (bg) bg->SetEnabled(count <= 0);
        if (ItemIcon) ItemIcon->SetAlpha(count > 0 ? 1.0f : 0.5f);
        if (rarityColor)
            rarityColor->SetColor(count > 0 ? HeroLook::BGColor(rarity) : HeroLook::Color(rarity));
        // Set without notifying, so redrawing a card does not fire the toggle's listeners as if
        // the player had picked it.
        if (selecting) selecting->SetIsOnWithoutNotify(select);
        if (Interaction) {
            Interaction->SetInteractable(true);
            // Init may run many times on one card. Clearing first keeps a single tap from calling
            // Select more than once, but it also drops listeners added from elsewhere.
            Interaction->onClick.RemoveAllListeners();
            Interaction->onClick.AddListener(this, &HeroMaterialItem::Select);
        }
        Show(iconEvolve, ShowsEvolve(*hero, star));
        Show(iconReward, ShowsReward(*hero, star));
        Show(iconDismiss, ShowsDismiss(*hero, star));
    } else {
        // An unrevealed card shows only its rarity colour and takes no taps; the selection is
        // cleared too, so a reused card carries no old mark.
        if (rarityColor) rarityColor->SetColor(HeroLook::Color(rarity));
        if (ItemIcon) ItemIcon->Hide();
        if (QuantityLb) QuantityLb->Hide();
        if (starBar) starBar->gameObject()->SetActive(false);
        if (Interaction) Interaction->SetInteractable(false);
        Show(iconReward, false);
        Show(iconEvolve, false);
        Show(iconDismiss, false);
        if (selecting) selecting->SetIsOnWithoutNotify(false);
    }
    if (bg) bg->SetColor(HeroLook::Color(rarity));
    // The first upgrade and the first evolve point at MIDORI's card.
    if (code_ == HERO::MIDORI && HeroTutorial::Showing(Tutorial::FirstUpgrade)) {
        HeroTutorial::Target(TutObj::AvatarMidori, gameObject());
        HeroTutorial::Advance(Tutorial::FirstUpgrade, {2});
    } else if (code_ == HERO::MIDORI && star == 4 && HeroTutorial::Showing(Tutorial::FirstEvo)) {
        HeroTutorial::Target(TutObj::AvatarMidori, gameObject());
        HeroTutorial::Advance(Tutorial::FirstEvo, {3});
    }
}

// Dismissal comes first and excludes the rest. A tab pick does not return: after storing the star
// it goes on to open the detail or refresh the evolve notice.
void HeroMaterialItem::Select() {
    AudioAssistant::Shot(TYPE_SOUND::SELECT_HERO);
    if (Dismiss) {
        SelectForDismiss();
        return;
    }
    if (tab) {
        tab->CurrentSelectStar = Star;
        if (selecting) selecting->SetIsOnWithoutNotify(true);
    }
    const Hero* hero = Data();
    if (ShowInfo && hero) {
        // The list handed to the detail screen matches what the player was browsing: the bar's
        // filtered heroes, or every owned hero when there is no bar. It stays empty if the profile
        // is not loaded.
        HeroFilter::HeroList list;
        if (FilterBar) {
            list = FilterBar->UpdateFilter();
        } else if (const UserProfile* profile = HeroLook::Profile(); profile && profile->Heroes) {
            for (const Hero& h : profile->Heroes->Heroes) list.push_back(h.CodeName);
        }
        ScreenHeroDetail::Show(*hero, list);
        return;
    }
    GUIManager* gui = GUIManager::Instance();
    // The cast yields null when the panel is absent or of another type, and the refresh is then
    // skipped.
    if (auto* detail =
            gui ? dynamic_cast<ScreenHeroDetail*>(gui->GetPanel(UI_PANEL::HeroDetailScreen)) : nullptr)
        detail->SetEvolveNotifyIcon();
}

void HeroMaterialItem::SelectForDismiss() {
    if (!DismissData || !Revealed) return;
    // ShowsDismiss is asked again on each tap because earlier taps have lowered the count. From
    // three copies at the hero's own star, two taps pass and the third is refused.
    if (ShowsDismiss(*DismissData, Star))
        if (auto* hub = EventGlobalManager::Instance()) hub->OnAddHeroToDismiss.Raise(code_, Star);
}

// Every enabled card hears the event, so those with another hero or star drop out here. Star 5
// lowers Materials[1]; a star below 4 or past the list is ignored.
void HeroMaterialItem::DismissAdd(HERO hero, int star) {
    if (!Dismiss || !DismissData || hero != code_ || star != Star) return;
    const auto i = static_cast<std::size_t>(star - 4);
    if (star < 4 || i >= DismissData->Materials.size()) return;
    DismissData->Materials[i] -= 1;
    RefreshCount();
}

// The counterpart of DismissAdd: it gives the copy back to the working count when a hero leaves
// the dismissal.
void HeroMaterialItem::DismissRemove(HERO hero, int star) {
    if (!Dismiss || !DismissData || hero != code_ || star != Star) return;
    const auto i = static_cast<std::size_t>(star - 4);
    if (star < 4 || i >= DismissData->Materials.size()) return;
    DismissData->Materials[i] += 1;
    RefreshCount();
}

// Redraws only what a dismissal can change, the number and the dismiss marker, without a full Init
// that would copy the hero again and lose the count.
void HeroMaterialItem::RefreshCount() {
    if (!DismissData) return;
    const RARITY rarity = MyCfg ? MyCfg->Rarity : RARITY::NONE;
    if (QuantityLb) {
        QuantityLb->Show();
        QuantityLb->SetText("x" + std::to_string(DismissData->GetMaterialCountByStar(Star)));
        QuantityLb->SetColor(HeroLook::TextColor(rarity));
    }
    Show(iconDismiss, ShowsDismiss(*DismissData, Star));
}

// Subscribed only while enabled, so a disabled card misses dismissals raised meanwhile.
void HeroMaterialItem::OnEnable() {
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->OnAddHeroToDismiss.AddListener(this, kAdd, [this](HERO h, int s) { DismissAdd(h, s); });
        hub->OnRemoveHeroFromDismiss.AddListener(this, kRemove,
                                                 [this](HERO h, int s) { DismissRemove(h, s); });
    }
}

void HeroMaterialItem::OnDisable() {
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->OnAddHeroToDismiss.RemoveListener(this, kAdd);
        hub->OnRemoveHeroFromDismiss.RemoveListener(this, kRemove);
    }
}
