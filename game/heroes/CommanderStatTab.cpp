/*
 * Shows one commander stat as a row: the value at the commander's level, an optional bonus share,
 * and a short flash when the value grows. Init finds the commander and the configuration, computes
 * both figures and compares the value with the one from the previous call. If it rose, Init starts
 * a countdown that Update runs down before hiding the flash. The bonus parts appear only when the
 * caller asks for them and the bonus is above 0.
 */
#include "game/heroes/CommanderStatTab.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CommanderSystem.h"
#include "game/config/ConfigManager.h"
#include "game/data/CommanderData.h"
#include "game/data/UserProfile.h"
#include "game/ui/Localization.h"

namespace {

// Rounds to two decimals, then drops trailing zeros: 3.14159 becomes 314.159, rounds to 314 and
// prints "3.14%", while 5.0 prints "5%". The g format keeps six significant digits, so large
// values lose decimals.
std::string Percent(float v) {
    return fmt::format("{:g}%", std::round(v * 100.0f) / 100.0f);
}

}  // namespace

CommanderStatTab* CommanderStatTab::Make(engine::ui::Builder& b, int index) {
    CommanderStatTab* tab = nullptr;
    b.Image("Stat" + std::to_string(index))
        .Size(760, 70)
        .Color(0x24324DFF)
        .AddTo<CommanderStatTab>(&tab)
        .Children([&] {
            b.Image("Fx", &tab->statUpFx).Stretch().Color(0xFFE06640).RaycastTarget(false).Active(false);
            b.Image("Icon", &tab->icon).Size(54, 54).Anchor(engine::ui::Left).Pos(40, 0).RaycastTarget(false);
            b.Text("Name", &tab->nameLb)
                .Size(300, 60)
                .Anchor(engine::ui::Left)
                .Pos(230, 0)
                .FontSize(30)
                .Align(engine::ui::Left)
                .TextColor(0xDDE6F5FF)
                .RaycastTarget(false);
            b.Text("Current", &tab->currentStatLb)
                .Size(160, 60)
                .Anchor(engine::ui::Right)
                .Pos(-260, 0)
                .FontSize(32)
                .Bold()
                .Align(engine::ui::Right)
                .TextColor(0xFFFFFFFF)
                .RaycastTarget(false);
            engine::ui::Image* plus = nullptr;
            b.Image("ExtraMark", &plus).Size(30, 30).Anchor(engine::ui::Right).Pos(-160, 0).Color(0x5AD16AFF);
            // The plus mark and the bonus text are collected in listToggle so that Init can show
            // or hide them together.
            tab->listToggle.emplace_back(plus->gameObject());
            engine::ui::Text* bonus = nullptr;
            b.Text("Bonus", &bonus)
                .Size(140, 60)
                .Anchor(engine::ui::Right)
                .Pos(-75, 0)
                .FontSize(30)
                .Bold()
                .Align(engine::ui::Right)
                .TextColor(0x5AD16AFF)
                .RaycastTarget(false);
            tab->bonusStatLb = bonus;
            tab->listToggle.emplace_back(bonus->gameObject());
        });
    return tab;
}

void CommanderStatTab::Init(STAT_TYPE statType, bool reveal) {
    type = statType;
    // Both pointers are looked up only while null and then kept. A caller that wants another
    // commander shown must change or clear data before calling Init.
    if (!data)
        if (UserProfile* user = UserProfile::Peek(); user && user->Commander)
            data = user->Commander->GetCurrentCommander();
    if (!commanderCfg)
        if (const ConfigManager* cfg = ConfigManager::Peek()) commanderCfg = cfg->CommanderSystemCfg.get();
    gameObject()->SetActive(true);
    if (icon) icon->SetSprite(std::string(EnumName(type)));
    if (nameLb) nameLb->SetText(Localization::Get(EnumName(type)));
    // The icon and name need neither pointer, so they are set before this exit; the figures keep
    // their previous text.
    if (!data || !commanderCfg) return;
    const float stat = commanderCfg->GetStatByLevel(type, data->Level);
    // The stat's enum value is the index into the shares; a stat beyond the list gets a share of 0
    // and therefore no bonus. With a share of 3 and a total extra stat of 20, the bonus below is 3
    // / 10 x 20 = 6, shown as "6%".
    const std::size_t i = static_cast<std::size_t>(EnumToInt(type));
    const int share = i < data->BonusPercents.size() ? data->BonusPercents[i] : 0;
    // Tenths of the extra stat, in floating point.
    const float bonus = static_cast<float>(share) / 10.0f * commanderCfg->GetTotalExtraStat(data->Level);
    if (currentStatLb) currentStatLb->SetText(Percent(stat));
    if (bonusStatLb) bonusStatLb->SetText(Percent(bonus));
    // oldStat starts at -1, so the first fill never flashes. Going from 10 to 12 does, while a
    // repeated 12 or a drop does not.
    if (stat > oldStat && oldStat >= 0 && statUpFx) {
        statUpFx->gameObject()->SetActive(true);
        fxLeft = 0.6f;
    }
    // Must follow the comparison above, or no rise would ever be seen.
    oldStat = stat;
    for (auto& obj : listToggle)
        if (obj) obj->SetActive(reveal && bonus > 0);
}

// Counts in unscaled time, so the flash still ends when the game's time scale is slowed or zero. A
// new rise during a flash sets the countdown back to its full length.
void CommanderStatTab::Update() {
    if (fxLeft <= 0) return;
    fxLeft -= engine::Time::unscaledDeltaTime();
    if (fxLeft <= 0 && statUpFx) statUpFx->gameObject()->SetActive(false);
}
