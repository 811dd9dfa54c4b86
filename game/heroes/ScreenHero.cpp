/*
 * Shows the campaign formation editor together with a list of the player's heroes. The list is fed
 * through the filter bar: RegisterEvent gives the filter the owned hero codes and a callback, and
 * each result arrives in InitListHeroes, which stores it in CurrentList for BindRow to read. Init
 * covers the formation, the tactic and the tutorial, not the list. A formation event refreshes the
 * tactic icon and asks the filter to run again.
 */
#include "game/heroes/ScreenHero.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/FormationData.h"
#include "game/data/HeroesData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/heroes/FormationGroup.h"
#include "game/heroes/HeroDetailTab.h"
#include "game/heroes/HeroFilterBar.h"
#include "game/heroes/HeroLinks.h"
#include "game/heroes/HeroLook.h"
#include "game/heroes/HeroTutorial.h"
#include "game/heroes/PopupTeamTactic.h"
#include "game/heroes/PopupTypeEffectiveInfo.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/Shortcut.h"
#include "game/ui/UISprite.h"

namespace {

constexpr std::uintptr_t kFormationKey = 1;
constexpr float kWidth = 1800;

engine::ui::Button* Small(engine::ui::Builder& b, const std::string& name, const std::string& key, float x,
                          float y) {
    engine::ui::Button* button = nullptr;
    b.Button(name, &button).Size(200, 70).Pos(x, y).Color(0x2C3A5CFF).Children([&] {
        b.Text("Label")
            .Stretch(4)
            .FontSize(24)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .Label(Localization::Get(std::string_view(key)))
            .Do([&](engine::GameObject& go) { HeroLook::Localize(go, key); });
    });
    return button;
}

}  // namespace

ScreenHero* ScreenHero::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenHero>(UI_PANEL::HeroScreen) : nullptr;
    if (screen) screen->OnAppear(0.0f);
    return screen;
}

void ScreenHero::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FADE_ALPHA;
    b.Image("Background").Stretch().Color(0x0E1424FF);
    b.Text("Title")
        .Size(600, 70)
        .Pos(-600, 490)
        .FontSize(40)
        .Bold()
        .Align(engine::ui::Left)
        .Label(Localization::Get(std::string_view("Heroes")))
        .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "Heroes"); });
    engine::GameObject* filterNode = nullptr;
    filter = HeroFilterBar::Make(b, "Filter", 600, 70);
    // Applies to the filter's node, where the builder still stands after Make, so it must come
    // before another node is started. The formation group below is placed the same way.
    b.Pos(-540, 130);
    filterNode = filter->gameObject();
    engine::GameObject* listNode = nullptr;
    b.List("Heroes", HeroDetailTab::kRowHeight, &heroScrollView)
        .Size(kWidth, 720)
        .Pos(0, -260)
        .Rows(
            [](engine::ui::Builder& row) {
                HeroDetailTab::MakeRow(row, "Row", kWidth, false);
                row.Stretch();
            },
            [this](int index, engine::GameObject& row) { BindRow(index, row); });
    listNode = heroScrollView->gameObject();
    b.Button("Tactic", &tacticButton).Size(90, 90).Pos(360, 130).Color(0x222C46FF).Children([&] {
        b.Image("Icon").Stretch(8).RaycastTarget(false);
        teamTacticIcon = b.node().AddComponent<UISprite>();
        teamTacticIcon->Atlas = "heroes";
        teamTacticIcon->image = b.Get<engine::ui::Image>();
        engine::GameObject* off = nullptr;
        b.Image("Off").Stretch(8).Color(0x555B6EFF).RaycastTarget(false).Bind(&off).Label("-").FontSize(50);
        teamTacticOff = off;
    });
    effectiveButton = Small(b, "Effective", "TypeEffectiveLb", 540, 130);
    // The way to the collection (feature navigation: HeroCollection).
    collectionButton = Small(b, "Collection", "HeroCollectionLb", 760, 130);
    formationGroup = FormationGroup::Make(b, "Formation", kWidth, 5, 640);
    b.Pos(0, 360);
    // Needs the filter, the list and the collection button to exist already, which is why the
    // formation group is built after them.
    formationGroup->listToggleOnSelect = {filterNode, listNode, collectionButton->gameObject()};
    b.Button("Close", &CloseButton)
        .Size(100, 100)
        .Anchor(engine::ui::TopRight)
        .Pos(-70, -70)
        .Color(0xC0392BFF)
        .Label("X")
        .FontSize(50);
}

// Sort points are brought up to date before Init. A call while isInited is set does nothing.
void ScreenHero::OnAppear(float dismissTimer) {
    if (isInited) return;
    UIPanel::OnAppear(dismissTimer);
    if (UserProfile* profile = HeroLook::Profile(); profile && profile->Heroes)
        profile->Heroes->CalculateSortPoint();
    Init();
}

// Brings the formation and the tactic up to date when the node is enabled again on an open screen;
// an enable that comes while it is not open is ignored.
void ScreenHero::OnEnable() {
    if (IsOpen()) Init();
}

void ScreenHero::Init() {
    UserProfile* profile = HeroLook::Profile();
    if (formationGroup) {
        formationGroup->gameObject()->SetActive(true);
        formationGroup->Refresh();
        formationGroup->Init(profile && profile->Formation ? &profile->Formation->CampaignFormation
                                                           : nullptr);
    }
    InitTactic();
    HeroTutorial::Advance(Tutorial::FirstHero, {7});
}

// Icon and off mark exclude each other: with a tactic the icon shows its sprite, without one only
// the mark is active. An unset CurrentTeamTactic link counts as no tactic.
void ScreenHero::InitTactic() {
    const std::optional<TeamTactic> tactic =
        UserDataLinks::CurrentTeamTactic ? UserDataLinks::CurrentTeamTactic(0) : std::nullopt;
    if (teamTacticIcon) {
        teamTacticIcon->gameObject()->SetActive(tactic.has_value());
        if (tactic) teamTacticIcon->SetSprite(tactic->GetListName());
    }
    if (teamTacticOff) teamTacticOff->SetActive(!tactic);
}

// Receives the filter's result. The scroll position is read before the item count changes and put
// back afterwards, so a re-sort does not throw the player back to another place. The position is
// normalized, so when the list gets longer or shorter it keeps the proportion and not the same
// hero.
void ScreenHero::InitListHeroes(const HeroFilter::HeroList& heroes) {
    // Stored first, because GetNumberOfCells and BindRow read it.
    CurrentList = heroes;
    if (!heroScrollView) return;
    engine::ui::ScrollRect* scroll = heroScrollView->scrollRect();
    const float at = scroll ? scroll->verticalNormalizedPosition() : 1.0f;
    heroScrollView->SetItemCount(GetNumberOfCells());
    if (scroll) scroll->SetVerticalNormalizedPosition(at);
    heroScrollView->Refresh();
}

// Goes through the filter so that the player's current choice there still applies; the result
// comes back to InitListHeroes.
void ScreenHero::InitListHero() {
    if (filter) filter->ForceUpdate();
}

// CurrentList holds only codes, so the hero is looked up afresh on each bind. An index out of
// range, or a code that is no longer owned, leaves the row as it was.
void ScreenHero::BindRow(int index, engine::GameObject& row) {
    auto* tab = row.GetComponentInChildren<HeroDetailTab>();
    if (!tab || index < 0 || static_cast<std::size_t>(index) >= CurrentList.size()) return;
    if (const Hero* hero = HeroLook::Owned(CurrentList[static_cast<std::size_t>(index)])) {
        // Rows are reused for other heroes, so the star is set before Init runs; otherwise Init
        // would start from the one left by the previous hero.
        tab->CurrentSelectStar = hero->Star;
        tab->Init(hero);
    }
}

void ScreenHero::Close() {
    if (HeroLinks::Holding()) return;
    GoBack();
}

// Registered beside Close on the close button's click; Close itself does not call it.
void ScreenHero::OnClose() {
    Context::GetVolumeListHero();
}

void ScreenHero::OnDisappear() {
    UIPanel::OnDisappear();
    HeroTutorial::Advance(Tutorial::FirstHero, {11});
}

void ScreenHero::ShowTeamTactic() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    PopupTeamTactic::Show(0);
}

void ScreenHero::ShowEffectiveInfo() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    PopupTypeEffectiveInfo::Show(Localization::Get(std::string_view("TypeEffectiveDes")), nullptr, "");
}

void ScreenHero::ShowCollection() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    Shortcut::GoTo(ShortcutType::HeroCollection);
}

void ScreenHero::RegisterEvent() {
    if (CloseButton) {
        CloseButton->onClick.AddListener(this, static_cast<void (ScreenHero::*)()>(&ScreenHero::Close));
        CloseButton->onClick.AddListener(this, &ScreenHero::OnClose);
    }
    if (tacticButton) tacticButton->onClick.AddListener(this, &ScreenHero::ShowTeamTactic);
    if (effectiveButton) effectiveButton->onClick.AddListener(this, &ScreenHero::ShowEffectiveInfo);
    if (collectionButton) collectionButton->onClick.AddListener(this, &ScreenHero::ShowCollection);
    // UnregisterEvent must pass the same key to remove this listener. The lambda captures this, so
    // it must not outlive the screen.
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnUpdateFormation.AddListener(this, kFormationKey, [this] {
            InitTactic();
            InitListHero();
        });
    // The filter gets the codes as they are at this moment; a hero gained later is passed to it at
    // the next registration. Without a profile the list is empty.
    HeroFilter::HeroList owned;
    if (const UserProfile* profile = HeroLook::Profile(); profile && profile->Heroes)
        for (const Hero& h : profile->Heroes->Heroes) owned.push_back(h.CodeName);
    if (filter) filter->Init(owned, [this](const HeroFilter::HeroList& list) { InitListHeroes(list); });
}

void ScreenHero::UnregisterEvent() {
    for (engine::ui::Button* button :
         {CloseButton.get(), tacticButton.get(), effectiveButton.get(), collectionButton.get()})
        if (button) button->onClick.RemoveAllListeners();
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnUpdateFormation.RemoveListener(this, kFormationKey);
}
