/*
 * Lists configured heroes as cards in a scrolling grid, one tab at a time. Tab and sort handlers
 * set showNovice or sort and then call InitListHeroes, which filters the config table and reuses
 * the cards already made. The unlocked count is worked out apart from the list, when Init runs.
 * The stat overlay is created inactive by Build, filled for one hero code at a time by ShowStats
 * and hidden again by HideStat.
 */
#include "game/heroes/ScreenHeroCollection.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/enums/EnumTraits.h"
#include "game/data/HeroesData.h"
#include "game/data/UserProfile.h"
#include "game/heroes/HeroFilter.h"
#include "game/heroes/HeroItem.h"
#include "game/heroes/HeroLook.h"
#include "game/heroes/StatInfoTab.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILabel.h"

namespace {

// Makes the two tabs and also the narrower sort buttons, whose position of 0, 0 does not matter
// because their row lays them out.
engine::ui::Button* Tab(engine::ui::Builder& b, const std::string& name, const std::string& key, float x,
                        float y, float w = 260) {
    engine::ui::Button* button = nullptr;
    b.Button(name, &button).Size(w, 80).Pos(x, y).Color(0x2C3A5CFF).Children([&] {
        b.Text("Label")
            .Stretch(4)
            .FontSize(26)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .Label(Localization::Get(std::string_view(key)))
            .Do([&](engine::GameObject& go) { HeroLook::Localize(go, key); });
    });
    return button;
}

}  // namespace

ScreenHeroCollection* ScreenHeroCollection::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenHeroCollection>(UI_PANEL::HeroCollectionScreen) : nullptr;
    if (screen) screen->OnAppear(0.0f);
    return screen;
}

ScreenHeroCollection* ScreenHeroCollection::Opened() {
    GUIManager* gui = GUIManager::Instance();
    auto* screen =
        gui ? dynamic_cast<ScreenHeroCollection*>(gui->GetPanel(UI_PANEL::HeroCollectionScreen)) : nullptr;
    return screen && screen->IsOpen() ? screen : nullptr;
}

void ScreenHeroCollection::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FADE_ALPHA;
    b.Image("Background").Stretch().Color(0x0E1424FF);
    b.Text("Title")
        .Size(800, 80)
        .Pos(-480, 480)
        .FontSize(44)
        .Bold()
        .Align(engine::ui::Left)
        .Label(Localization::Get(std::string_view("HeroCollectionLb")))
        .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "HeroCollectionLb"); });
    b.Text("Unlocked")
        .Size(300, 60)
        .Pos(560, 480)
        .FontSize(36)
        .Align(engine::ui::Right)
        .RichText(true)
        .AddTo<UILabel>(&unlockCountLb);
    heroesTab = Tab(b, "HeroesTab", "HeroesLb", -800, 390);
    noviceTab = Tab(b, "NoviceTab", "NoviceLb", -520, 390);
    engine::GameObject* filters = nullptr;
    b.Node("Sorts").Size(1100, 80).Pos(360, 390).Row(10).Bind(&filters).Children([&] {
        // This order must match the handlers array in RegisterEvent, since buttons and handlers
        // are paired by index. Six buttons of 170 take 1020 of the row's 1100, which leaves 80 for
        // the gaps.
        const char* keys[] = {"SortElementLow", "SortElementHigh", "SortRarityHigh",
                              "SortRarityLow",  "SortNameHigh",    "SortNameLow"};
        for (const char* key : keys) sortButtons.emplace_back(Tab(b, key, key, 0, 0, 170));
    });
    filterGroup = filters;
    engine::ui::ScrollRect* scroll = nullptr;
    b.ScrollView("Heroes", &scroll).Size(1800, 800).Pos(0, -90);
    heroRoot = scroll->content();
    // The grid goes on the scroll content, where InitListHeroes adds the cards; its 200 by 260
    // cells match the size passed to HeroItem::Make.
    engine::ui::Builder(*heroRoot->gameObject()).Grid({200, 260}, {20, 20}).FitContent();
    engine::GameObject* stat = nullptr;
    b.Image("Stats").Size(560, 700).Pos(600, -90).Color(0x101828F4).Active(false).Bind(&stat).Children([&] {
        b.Text("Name")
            .Size(500, 60)
            .Pos(0, 300)
            .FontSize(36)
            .Bold()
            .Align(engine::ui::Center)
            .AddTo<UILabel>(&heroNameLb);
        b.Node("Rows").Size(520, 8 * 62).Pos(0, -10).Column(6).Children([&] {
            // Row s shows the STAT_TYPE whose value is s, from 0 to 7. Another row would also need
            // more height on the node above, which is 8 * 62 = 496.
            for (int s = 0; s < 8; ++s)
                listStats.emplace_back(StatInfoTab::Make(b, static_cast<STAT_TYPE>(s), nullptr, 520));
        });
        b.Button("HideStat", &hideStatButton)
            .Size(70, 70)
            .Anchor(engine::ui::TopRight)
            .Pos(-40, -40)
            .Color(0xC0392BFF)
            .Label("X");
    });
    statCanvas = stat;
    b.Button("Close", &CloseButton)
        .Size(100, 100)
        .Anchor(engine::ui::TopRight)
        .Pos(-70, -70)
        .Color(0xC0392BFF)
        .Label("X")
        .FontSize(50);
}

void ScreenHeroCollection::OnAppear(float dismissTimer) {
    if (isInited) return;
    UIPanel::OnAppear(dismissTimer);
    if (UserProfile* profile = HeroLook::Profile(); profile && profile->Heroes)
        profile->Heroes->CalculateSortPoint();
    Init();
}

void ScreenHeroCollection::Close() {
    GoBack();
}

// Opens on the heroes tab whatever was shown before. The count is set only here, so switching tabs
// leaves it alone.
void ScreenHeroCollection::Init() {
    TabHeroes();
    if (unlockCountLb) unlockCountLb->SetText(GetUnlockedCount());
}

void ScreenHeroCollection::TabHeroes() {
    showNovice = false;
    InitListHeroes();
    if (filterGroup) filterGroup->SetActive(true);
}

// Hides the sort buttons but leaves sort as it is, so going back to the heroes tab lists them in
// the order chosen before.
void ScreenHeroCollection::TabNovice() {
    showNovice = true;
    InitListHeroes();
    if (filterGroup) filterGroup->SetActive(false);
}

// Counts enabled configs of RARE rarity or higher, and those of them the player owns. With 12
// owned of 40 the label reads 12/40 with the 12 coloured, which needs the rich text switched on in
// Build. Without the table both numbers are 0.
std::string ScreenHeroCollection::GetUnlockedCount() const {
    const HeroSystemConfig* table = HeroLook::Table();
    int owned = 0, total = 0;
    if (table)
        for (const HeroConfig& cfg : table->ListHeroes) {
            if (cfg.Disable || static_cast<int>(cfg.RarityLevel) < static_cast<int>(RARITY_LEVEL::RARE))
                continue;
            ++total;
            if (HeroLook::Owned(cfg.CodeName)) ++owned;
        }
    return "<color=#fdcf61>" + std::to_string(owned) + "</color>/" + std::to_string(total);
}

// The cards form a pool that grows and does not shrink. If 30 exist and 12 heroes pass the filter,
// the first 12 are set up again and the other 18 are hidden; if 35 pass, 5 more are made first.
// Without the table or the content node the cards stay as they were.
void ScreenHeroCollection::InitListHeroes() {
    const HeroSystemConfig* table = HeroLook::Table();
    if (!table || !heroRoot) return;
    std::vector<const HeroConfig*> all;
    for (const HeroConfig& cfg : table->ListHeroes) all.push_back(&cfg);
    const std::vector<const HeroConfig*> shown = HeroFilter::FilterHero(all, showNovice, sort);
    while (cards.size() < shown.size()) {
        engine::ui::Builder b(*heroRoot->gameObject());
        cards.emplace_back(HeroItem::Make(b, "Hero" + std::to_string(cards.size()), 200, 260));
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i]) continue;
        cards[i]->gameObject()->SetActive(i < shown.size());
        if (i < shown.size()) cards[i]->Init(*shown[i]);
    }
}

// Keeps the order in sort, so later InitListHeroes calls use it too.
void ScreenHeroCollection::SortAndList(SortBy by) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    sort = by;
    InitListHeroes();
}

// The two element handlers ask the filter for the Cp orders.
void ScreenHeroCollection::SortByElementLow() {
    SortAndList(SortBy::CpLow);
}
void ScreenHeroCollection::SortByElementHigh() {
    SortAndList(SortBy::CpHigh);
}
void ScreenHeroCollection::SortByRarityHigh() {
    SortAndList(SortBy::RarityHigh);
}
void ScreenHeroCollection::SortByRarityLow() {
    SortAndList(SortBy::RarityLow);
}
void ScreenHeroCollection::SortByNameHigh() {
    SortAndList(SortBy::NameDown);
}
void ScreenHeroCollection::SortByNameLow() {
    SortAndList(SortBy::NameUp);
}

// Switches the stat toggles off before the rows are filled, so that one left on for the previous
// hero does not stay on for this one. The code's enum name serves as the localization key of the
// title.
void ScreenHeroCollection::ShowStats(HERO code) {
    if (statCanvas) statCanvas->SetActive(true);
    for (auto& tab : listStats)
        if (tab && tab->toggle) tab->toggle->SetIsOn(false);
    RefreshStat(code);
    if (heroNameLb) heroNameLb->SetText(Localization::Get(std::string_view(EnumName(code))));
}

void ScreenHeroCollection::RefreshStat(HERO code) {
    for (auto& tab : listStats)
        if (tab) tab->Init(code);
}

// Only hides the panel; the rows keep the last hero until ShowStats fills them again.
void ScreenHeroCollection::HideStat() {
    if (statCanvas) statCanvas->SetActive(false);
}

void ScreenHeroCollection::RegisterEvent() {
    if (CloseButton)
        CloseButton->onClick.AddListener(
            this, static_cast<void (ScreenHeroCollection::*)()>(&ScreenHeroCollection::Close));
    if (heroesTab) heroesTab->onClick.AddListener(this, &ScreenHeroCollection::TabHeroes);
    if (noviceTab) noviceTab->onClick.AddListener(this, &ScreenHeroCollection::TabNovice);
    if (hideStatButton) hideStatButton->onClick.AddListener(this, &ScreenHeroCollection::HideStat);
    // Entry i serves sortButtons[i], so a new sort button needs its key in Build, its handler at
    // the same place here and a higher limit than 6 in the loop below.
    void (ScreenHeroCollection::*handlers[])() = {
        &ScreenHeroCollection::SortByElementLow, &ScreenHeroCollection::SortByElementHigh,
        &ScreenHeroCollection::SortByRarityHigh, &ScreenHeroCollection::SortByRarityLow,
        &ScreenHeroCollection::SortByNameHigh,   &ScreenHeroCollection::SortByNameLow};
    for (std::size_t i = 0; i < sortButtons.size() && i < 6; ++i)
        if (sortButtons[i]) sortButtons[i]->onClick.AddListener(this, handlers[i]);
}

void ScreenHeroCollection::UnregisterEvent() {
    for (engine::ui::Button* button :
         {CloseButton.get(), heroesTab.get(), noviceTab.get(), hideStatButton.get()})
        if (button) button->onClick.RemoveAllListeners();
    // The sort buttons live in their own vector, so they need this loop besides the fixed list
    // above.
    for (auto& button : sortButtons)
        if (button) button->onClick.RemoveAllListeners();
}
