/*
 * Shows one level-up factor of the commander as a row with a coloured name, a multiplier and a
 * chance. Make builds the labels and Init fills them from the commander configuration, where one
 * index selects the matching entries of the factor, chance and colour lists. The factor list
 * decides whether the row exists at all; the other two may be shorter.
 */
#include "game/heroes/CommanderChanceItem.h"

#include <fmt/format.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Text.h"
#include "game/config/CommanderSystem.h"
#include "game/config/ConfigManager.h"
#include "game/heroes/GradientText.h"
#include "game/ui/Localization.h"

CommanderChanceItem* CommanderChanceItem::Make(engine::ui::Builder& b, int index) {
    CommanderChanceItem* item = nullptr;
    b.Image("Factor" + std::to_string(index))
        .Size(760, 76)
        .Color(0x2E3B55FF)
        .AddTo<CommanderChanceItem>(&item)
        .Children([&] {
            const auto text = [&](const char* name, engine::Ref<engine::ui::Text>* out, float x, float w) {
                b.Text(name, out)
                    .Size(w, 60)
                    .Anchor(engine::ui::Left)
                    .Pos(x, 0)
                    .FontSize(32)
                    .Bold()
                    .Align(engine::ui::Left)
                    .TextColor(0xFFFFFFFF)
                    .RaycastTarget(false);
            };
            text("Visual", &item->visualLb, 190, 340);
            text("Factor", &item->factorLb, 470, 160);
            text("Chance", &item->chanceLb, 640, 200);
        });
    return item;
}

void CommanderChanceItem::Init(int index) {
    const ConfigManager* cfg = ConfigManager::Peek();
    const CommanderSystem* sys = cfg ? cfg->CommanderSystemCfg.get() : nullptr;
    // A negative index turns into a huge unsigned value, so the single upper-bound test below
    // hides the row for it too.
    const auto i = static_cast<std::size_t>(index);
    if (!sys || i >= sys->ExpFactor.size()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (visualLb) {
        visualLb->SetText(Localization::Get("COMMANDER_EXP_FACTOR_" + std::to_string(index)));
        // The gradient goes on after the text is set; an index without a colour entry leaves the
        // label's colouring as it is.
        if (i < sys->ColorByChance.size()) GradientText::Apply(*visualLb, sys->ColorByChance[i]);
    }
    // The g format drops trailing zeros: 2.0 reads "x2" and 1.5 reads "x1.5".
    if (factorLb) factorLb->SetText(fmt::format("x{:g}", sys->ExpFactor[i]));
    // A factor without a chance entry shows "0%" rather than hiding the row.
    if (chanceLb)
        chanceLb->SetText(fmt::format("{:g}%", i < sys->ExpChance.size() ? sys->ExpChance[i] : 0.0f));
}
