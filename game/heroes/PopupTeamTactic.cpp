/*
 * Shows the configured team tactics in a recycling list and marks the one in use for the given
 * type. The list asks BindRow to fill a row when it needs it, and BindRow compares the row's index
 * with CurrentIndex. That index comes from matching the current tactic's content against the
 * table, as TableIndex does. OnAppear has to store the type before Init, because both the marking
 * and the scroll position depend on it.
 */
#include "game/heroes/PopupTeamTactic.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/RecyclingList.h"
#include "game/config/HeroSystemConfig.h"
#include "game/data/UserDataLinks.h"
#include "game/heroes/HeroLook.h"
#include "game/heroes/TeamTacticItem.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"

PopupTeamTactic* PopupTeamTactic::Show(int type) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupTeamTactic>(UI_PANEL::PopupTeamTactic) : nullptr;
    if (popup) popup->OnAppear(type);
    return popup;
}

int PopupTeamTactic::TableIndex(const std::optional<TeamTactic>& tactic) {
    const HeroSystemConfig* table = HeroLook::Table();
    if (!tactic || !table) return -1;
    // Four fields must agree for a match. If two table rows hold equal content, the first one
    // wins.
    for (std::size_t i = 0; i < table->TeamTacticCfgs.size(); ++i) {
        const TeamTactic& row = table->TeamTacticCfgs[i];
        if (row.ElementTypes == tactic->ElementTypes && row.ElementAmount == tactic->ElementAmount &&
            row.StatTypes == tactic->StatTypes && row.BonusValues == tactic->BonusValues)
            return static_cast<int>(i);
    }
    return -1;
}

void PopupTeamTactic::Build(engine::ui::Builder& b) {
    BuildFrame(b, 1300, 900, [&] {
        b.Text("Title")
            .Size(1100, 70)
            .Pos(0, 380)
            .FontSize(40)
            .Bold()
            .Align(engine::ui::Center)
            .Label(Localization::Get(std::string_view("TeamTacticLb")))
            .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "TeamTacticLb"); });
        b.List("Tactics", kRowHeight, &TacticsContainer)
            .Size(1200, 740)
            .Pos(0, -40)
            .Rows([](engine::ui::Builder& row) { TeamTacticItem::Make(row, "Tactic", 1200, kRowHeight - 4); },
                  [this](int index, engine::GameObject& row) { BindRow(index, row); });
        if (TacticsContainer) TacticsContainer->SetSpacing(4);
    });
}

void PopupTeamTactic::OnAppear(int type) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    typeTeamtatic = type;
    Init();
}

int PopupTeamTactic::GetNumberOfCells() const {
    const HeroSystemConfig* table = HeroLook::Table();
    return table ? static_cast<int>(table->TeamTacticCfgs.size()) : 0;
}

int PopupTeamTactic::CurrentIndex() const {
    // An unset link counts as no tactic, which TableIndex turns into -1, so no row gets marked.
    return TableIndex(UserDataLinks::CurrentTeamTactic ? UserDataLinks::CurrentTeamTactic(typeTeamtatic)
                                                       : std::nullopt);
}

void PopupTeamTactic::Init() {
    if (!TacticsContainer) return;
    // The count comes first, since the jumps need to know how many rows exist. The refresh binds
    // the rows again, so the marks fit the current type.
    TacticsContainer->SetItemCount(GetNumberOfCells());
    TacticsContainer->JumpTo(0);
    TacticsContainer->Refresh();
    // Leaves four rows visible above the current one: index 10 scrolls to row 6. Index 2 or -1
    // would give a negative row, so it is held at 0.
    TacticsContainer->JumpTo(std::max(0, CurrentIndex() - 4));
}

void PopupTeamTactic::BindRow(int index, engine::GameObject& row) {
    const HeroSystemConfig* table = HeroLook::Table();
    auto* item = row.GetComponentInChildren<TeamTacticItem>();
    // Checked against the table as it is now, because the row count was set earlier in Init.
    if (!table || !item || index < 0 || static_cast<std::size_t>(index) >= table->TeamTacticCfgs.size())
        return;
    item->Init(&table->TeamTacticCfgs[static_cast<std::size_t>(index)], index == CurrentIndex());
}
