/*
 * Lists the hire multipliers beside their chances, one row per multiplier. Build creates a fixed
 * number of rows before any config is read; OnAppear then fills them by index and hides those the
 * config has no value for. The row index ties together the rank names, MultiValue, MultiChance and
 * the colours, so these must keep the same order.
 */
#include "game/heroes/PopupHireChance.h"

#include <fmt/format.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/CommanderSystem.h"
#include "game/config/ConfigManager.h"
#include "game/config/HireConfig.h"
#include "game/core/StringExtensions.h"
#include "game/features/PopupFrame.h"
#include "game/heroes/GradientText.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"

namespace {

// Row i takes name i without a bounds check, so there must be at least as many names as rows that
// can be shown.
constexpr KEY_LOCALIZATION kRanks[] = {KEY_LOCALIZATION::Good, KEY_LOCALIZATION::Great,
                                       KEY_LOCALIZATION::Excellent, KEY_LOCALIZATION::Awesome};

}  // namespace

PopupHireChance* PopupHireChance::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupHireChance>(UI_PANEL::PopupHireChance) : nullptr;
    if (popup) popup->OnAppear(0.0f);
    return popup;
}

void PopupHireChance::Build(engine::ui::Builder& b) {
    PopupFrame::Build(b, *this, 800, 640, &txtTitle, &btnClose, &btnClose2, [&] {
        // Room for four rows of 90 and three gaps of 10, 390 in height. If kMaxMultipliers grows
        // beyond four, this height and kRanks must grow with it.
        b.Node("List").Size(700, 4 * 90 + 3 * 10).Pos(0, -40).Column(10).Children([&] {
            for (std::size_t i = 0; i < HireConfig::kMaxMultipliers; ++i)
                b.Image("Rank" + std::to_string(i)).Size(700, 90).Color(0x2E3B55FF).Children([&] {
                    engine::ui::Text* multiple = nullptr;
                    engine::ui::Text* chance = nullptr;
                    b.Text("Multiple", &multiple)
                        .Size(380, 70)
                        .Pos(-130, 0)
                        .FontSize(40)
                        .Bold()
                        .Align(engine::ui::Center)
                        .TextColor(0xFFFFFFFF)
                        .RaycastTarget(false);
                    b.Text("Chance", &chance)
                        .Size(260, 70)
                        .Pos(200, 0)
                        .FontSize(40)
                        .Bold()
                        .Align(engine::ui::Center)
                        .TextColor(0xFFD966FF)
                        .RaycastTarget(false);
                    // Both lists grow together, so one index means the same row in each. OnAppear
                    // depends on that.
                    txtMultiple.emplace_back(multiple);
                    txtChance.emplace_back(chance);
                });
        });
    });
}

void PopupHireChance::OnAppear(float) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    if (txtTitle) txtTitle->SetText(Localization::Get(KEY_LOCALIZATION::Hire));
    // Without a config, hire stays null: the title is still set, and the loop below hides each
    // row.
    const ConfigManager* cfg = ConfigManager::Peek();
    const HireConfig* hire = cfg ? cfg->HireCfg.get() : nullptr;
    const CommanderSystem* colours = cfg ? cfg->CommanderSystemCfg.get() : nullptr;
    for (std::size_t i = 0; i < txtMultiple.size(); ++i) {
        const bool shown = hire && i < hire->MultiValue.size();
        // The parent of the text is the row's image, so this switches the whole row, chance
        // included. With three values in the config, the fourth row disappears.
        if (txtMultiple[i]) txtMultiple[i]->transform()->parent()->gameObject()->SetActive(shown);
        if (!shown) continue;
        if (txtMultiple[i]) {
            // The "g" format drops trailing zeros: 1.5 gives "x1.5" and 2.0 gives "x2".
            txtMultiple[i]->SetText(
                Localization::Get(kRanks[i]) + "  " +
                StringExtensions::FillFormat("x{0}", {fmt::format("{:g}", hire->MultiValue[i])}));
            // A row without a colour of its own keeps the white set in Build.
            if (colours && i < colours->ColorByChance.size())
                GradientText::Apply(*txtMultiple[i], colours->ColorByChance[i]);
        }
        // The chance is printed as it stands, not multiplied by 100, so the config has to hold
        // percentages: 12.5 shows as "12.5%".
        if (txtChance[i] && i < hire->MultiChance.size())
            txtChance[i]->SetText(
                StringExtensions::FillFormat("{0}%", {fmt::format("{:g}", hire->MultiChance[i])}));
    }
}

void PopupHireChance::RegisterEvent() {
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get()})
        if (close) close->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
}

void PopupHireChance::UnregisterEvent() {
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get()})
        if (close) close->onClick.RemoveAllListeners();
}
