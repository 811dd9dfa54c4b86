/*
 * Fills a popup with the price and base experience of a commander level-up and one row per factor.
 * Build lays out empty labels and creates the rows; OnAppear then writes the texts, taking the
 * numbers from the commander configuration. The popup only displays these values and changes no
 * data.
 */
#include "game/heroes/PopupCommanderChance.h"

#include "engine/objects/GameObject.h"
#include "engine/platform/NumberFormat.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CommanderSystem.h"
#include "game/config/ConfigManager.h"
#include "game/features/PopupFrame.h"
#include "game/heroes/CommanderChanceItem.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"

// Returns null when there is no GUIManager or it gives no panel.
PopupCommanderChance* PopupCommanderChance::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupCommanderChance>(UI_PANEL::PopupCommanderChance) : nullptr;
    if (popup) popup->OnAppear(0.0f);
    return popup;
}

void PopupCommanderChance::Build(engine::ui::Builder& b) {
    PopupFrame::Build(b, *this, 900, 860, &txtTitle, &btnClose, &btnClose2, [&] {
        b.Text("Hint", &hintLb)
            .Size(800, 90)
            .Pos(0, 290)
            .FontSize(28)
            .Align(engine::ui::Center)
            .TextColor(0xC8D2E6FF)
            .RaycastTarget(false);
        b.Node("Base").Size(800, 70).Pos(0, 210).Children([&] {
            b.Image("Cost").Size(50, 50).Pos(-300, 0).Sprite("STAR_POINT").RaycastTarget(false);
            b.Text("CostLb", &baseCostLb)
                .Size(200, 60)
                .Pos(-160, 0)
                .FontSize(34)
                .Bold()
                .Align(engine::ui::Left)
                .TextColor(0xFFFFFFFF)
                .RaycastTarget(false);
            b.Text("ExpTitle")
                .Size(120, 60)
                .Pos(80, 0)
                .FontSize(34)
                .Label("EXP")
                .Align(engine::ui::Right)
                .TextColor(0xC8D2E6FF)
                .RaycastTarget(false);
            b.Text("ExpLb", &baseExpLb)
                .Size(200, 60)
                .Pos(260, 0)
                .FontSize(34)
                .Bold()
                .Align(engine::ui::Left)
                .TextColor(0xFFFFFFFF)
                .RaycastTarget(false);
        });
        b.Node("List").Size(780, 500).Pos(0, -140).Column(8).Children([&] {
            // Rows are appended, so Build must run once per popup; a second run would leave 12
            // entries instead of 6. The index given here is the one OnAppear later passes to Init.
            for (int i = 0; i < kRows; ++i) rows.emplace_back(CommanderChanceItem::Make(b, i));
        });
    });
}

// The timer argument is ignored and 0 is passed to the base. Once isInited is set, the call does
// nothing.
void PopupCommanderChance::OnAppear(float) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    const ConfigManager* cfg = ConfigManager::Peek();
    // Peek may give null, and the system table may be absent too; either way sys is null.
    const CommanderSystem* sys = cfg ? cfg->CommanderSystemCfg.get() : nullptr;
    if (txtTitle) txtTitle->SetText(Localization::Get(KEY_LOCALIZATION::Commander));
    if (hintLb) hintLb->SetText(Localization::Get(KEY_LOCALIZATION::LevelUpCommanderDes));
    // The title and hint need no configuration, so they are set before this check. Without the
    // table, the numbers stay blank and the rows are not initialised.
    if (!sys) return;
    if (baseCostLb) baseCostLb->SetText(engine::NumberFormat::Grouped(sys->LevelUpCost));
    if (baseExpLb) baseExpLb->SetText(engine::NumberFormat::Grouped(sys->ExpBase));
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]) rows[i]->Init(static_cast<int>(i));
}

void PopupCommanderChance::RegisterEvent() {
    // Both close buttons do the same thing, and either may be missing. The cast picks the overload
    // of Close that takes no arguments.
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get()})
        if (close) close->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
}

void PopupCommanderChance::UnregisterEvent() {
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get()})
        if (close) close->onClick.RemoveAllListeners();
}
