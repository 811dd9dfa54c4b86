/*
 * Builds the academy panel in code and fills it from the player's profile. Show asks the GUI
 * manager for the panel and calls OnAppear, which hands research entries to the cells that Build
 * made and ends in Refresh for the header. The cells sit in one flat list, five to a group, so
 * Build and OnAppear must agree on group order and size. Later the OnLevelUpAcademy event runs
 * Refresh again, which redraws level and experience but leaves the cells alone.
 */
#include "game/heroes/ScreenAcademy.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/AcademyConfig.h"
#include "game/config/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/AcademyData.h"
#include "game/data/UserProfile.h"
#include "game/heroes/AcademyResearchItem.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UILocalize.h"

namespace {

// Sets both the grid height, 5 * 150 + 4 * 8 = 782, and the stride of the flat cell list: group g
// owns cells g * 5 to g * 5 + 4.
constexpr int kCellsPerGroup = 5;
// Must keep the order of titles and grids in Build; changing one of the three alone would put
// entries under the wrong heading.
constexpr ACADEMY_TYPE kGroups[] = {ACADEMY_TYPE::SKILL_RESEARCH, ACADEMY_TYPE::LEADERSHIP_RESEARCH,
                                    ACADEMY_TYPE::ADVENTURE_RESEARCH};

}  // namespace

// Gives null when there is no GUI manager or it yields no panel, so callers have to check.
ScreenAcademy* ScreenAcademy::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenAcademy>(UI_PANEL::AcademyScreen) : nullptr;
    if (screen) screen->OnAppear(0.0f);
    return screen;
}

void ScreenAcademy::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    b.Image("Background").Stretch().Color(0x16203AFF);
    b.Node("Top").Size(1920, 120).Anchor(engine::ui::Top).Children([&] {
        b.Button("Close", &btnClose)
            .Size(100, 100)
            .Anchor(engine::ui::Left)
            .Pos(60, 0)
            .Color(0xC0392BFF)
            .Label("X")
            .FontSize(50);
        b.Text("Title")
            .Size(600, 100)
            .Anchor(engine::ui::Top)
            .Pos(0, -10)
            .FontSize(56)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFD966FF)
            .RaycastTarget(false)
            .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::Academy); });
        b.Text("Level", &levelLb)
            .Size(200, 70)
            .Anchor(engine::ui::Right)
            .Pos(-620, 0)
            .FontSize(40)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFFFFFFF)
            .RaycastTarget(false);
        b.Image("ExpBar")
            .Size(420, 40)
            .Anchor(engine::ui::Right)
            .Pos(-270, 0)
            .Color(0x0B1020FF)
            .Children([&] {
                b.Image("Fill", &expBar).Stretch(3).Color(0x5AD16AFF).Fill(0.0f).RaycastTarget(false);
                b.Text("Exp", &expLb)
                    .Stretch()
                    .FontSize(24)
                    .Bold()
                    .Align(engine::ui::Center)
                    .TextColor(0xFFFFFFFF)
                    .RaycastTarget(false);
            });
    });
    const KEY_LOCALIZATION titles[] = {KEY_LOCALIZATION::AcademySkillGroup,
                                       KEY_LOCALIZATION::AcademyLeadershipGroup,
                                       KEY_LOCALIZATION::AcademyAdventureGroup};
    engine::Ref<engine::ui::RectTransform>* grids[] = {&gridSkill, &gridLeaderShip, &gridAdventure};
    // Counts on across the groups, so the index given to a cell equals its place in cells: the
    // second group starts at 5.
    int n = 0;
    for (int g = 0; g < 3; ++g) {
        const KEY_LOCALIZATION title = titles[g];
        b.Node("Group" + std::to_string(g)).Size(560, 900).Pos(-600 + 600 * g, -70).Children([&] {
            b.Text("Title")
                .Size(540, 60)
                .Pos(0, 420)
                .FontSize(34)
                .Bold()
                .Align(engine::ui::Center)
                .TextColor(0xC8D2E6FF)
                .RaycastTarget(false)
                .With<UILocalize>([title](UILocalize& l) { l.SetKey(title); });
            b.Node("Grid", grids[g])
                .Size(540, kCellsPerGroup * 150 + 4 * 8)
                .Pos(0, -20)
                .Column(8)
                .Children([&] {
                    for (int i = 0; i < kCellsPerGroup; ++i)
                        cells.emplace_back(AcademyResearchItem::Make(b, n++));
                });
        });
    }
}

// The isInited check makes a second call return before the cells are filled again. Cells are
// hidden first, so those without an entry stay hidden, also when no profile is there.
void ScreenAcademy::OnAppear(float) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    UserProfile* user = UserProfile::Peek();
    for (auto& cell : cells)
        if (cell) cell->gameObject()->SetActive(false);
    if (user && user->Academy)
        for (int g = 0; g < 3; ++g) {
            // Group 1 fills from cell 5 and stops before cell 10; entries beyond the fifth are
            // dropped instead of spilling into the next group's column.
            std::size_t i = static_cast<std::size_t>(g * kCellsPerGroup);
            for (AcademyResearch* r : user->Academy->GetListByType(kGroups[g])) {
                if (i >= static_cast<std::size_t>((g + 1) * kCellsPerGroup)) break;
                if (!cells[i]) continue;
                cells[i]->gameObject()->SetActive(true);
                cells[i++]->Init(r);
            }
        }
    Refresh();
}

// The panel closes first, and then the tutorial moves on if it was waiting at step 7 for this
// screen to be closed.
void ScreenAcademy::Close() {
    UIPanel::Close();
    if (TutorialHelper::ShowingTut() == Tutorial::LevelUpAcademy && TutorialHelper::ShowingStep() == 7)
        PopupTutorial::NextStep();
}

void ScreenAcademy::RegisterEvent() {
    if (btnClose) {
        btnClose->onClick.RemoveAllListeners();
        // The cast picks the overload without arguments. Close is virtual, so the click still
        // lands in ScreenAcademy::Close and its tutorial step.
        btnClose->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    }
    for (auto& cell : cells)
        if (cell && cell->UpgradeButton) {
            // Clearing first keeps a repeated registration from running one click's upgrade twice.
            cell->UpgradeButton->onClick.RemoveAllListeners();
            cell->UpgradeButton->onClick.AddListener(cell.get(), &AcademyResearchItem::Upgrade);
        }
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnLevelUpAcademy.AddListener(this, &ScreenAcademy::Refresh);
}

void ScreenAcademy::UnregisterEvent() {
    if (btnClose) btnClose->onClick.RemoveAllListeners();
    for (auto& cell : cells)
        if (cell && cell->UpgradeButton) cell->UpgradeButton->onClick.RemoveAllListeners();
    // Takes off just this screen's own listener, as other objects may listen to the same event;
    // left in place, it would keep pointing at this screen.
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnLevelUpAcademy.RemoveListener(this, &ScreenAcademy::Refresh);
}

// Leaves the header as it is when the profile, its academy data or the configuration is absent.
void ScreenAcademy::Refresh() {
    const UserProfile* user = UserProfile::Peek();
    const ConfigManager* cfg = ConfigManager::Peek();
    if (!user || !user->Academy || !cfg || !cfg->AcademyCfg) return;
    const AcademyData& data = *user->Academy;
    const int need = cfg->AcademyCfg->GetExpNeed(data.Level);
    if (levelLb)
        levelLb->SetText(StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::Level),
                                                      {std::to_string(data.Level)}));
    // Shows what is still missing, not the total: with 100 needed and 30 gained the text gets 70,
    // while the bar below stands at 0.3.
    if (expLb)
        expLb->SetText(StringExtensions::FillFormat(Localization::Get(std::string_view("ExpRequire")),
                                                    {std::to_string(need - data.Exp)}));
    // The cast avoids integer division, which would hold the bar at 0 until the level is full; a
    // need of 0 gives an empty bar.
    if (expBar) expBar->SetFillAmount(need > 0 ? static_cast<float>(data.Exp) / need : 0.0f);
}
