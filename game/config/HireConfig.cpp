/*
 * Reads the hire board's table and checks that its lists fit together. Load only copies the
 * fields; Validate then tests the filled object on its own, and ValidateBoard tests the hero table
 * the board draws from, so it needs that table loaded first. Problems go to the reader and the
 * checks carry on, which lets one run report several mistakes.
 */
#include "game/config/HireConfig.h"

#include <fmt/format.h>

#include <cmath>

#include "game/config/ConfigReader.h"
#include "game/config/HeroSystemConfig.h"

std::unique_ptr<HireConfig> HireConfig::Load(ConfigObject& root) {
    auto t = std::make_unique<HireConfig>();
    root.Field("CountInWeek", t->CountInWeek);
    root.Field("Exp", t->Exp);
    root.Field("MultiValue", t->MultiValue);
    root.Field("MultiChance", t->MultiChance);
    root.Field("MultiChanceCalculate", t->MultiChanceCalculate);
    return t;
}

void HireConfig::Validate(ConfigReader& reader) const {
    if (CountInWeek.size() != kSlotKinds)
        reader.Error("", "CountInWeek",
                     fmt::format("needs {} entries (novice, epic, legendary)", kSlotKinds));
    if (Exp.size() != kSlotKinds)
        reader.Error("", "Exp", fmt::format("needs {} entries (novice, epic, legendary)", kSlotKinds));
    // The loops run over the real length, not kSlotKinds, so a list of the wrong size is still
    // checked without reading past its end.
    for (std::size_t i = 0; i < CountInWeek.size(); ++i)
        if (CountInWeek[i] <= 0) reader.Error("", fmt::format("CountInWeek[{}]", i), "must be above 0");
    for (std::size_t i = 0; i < Exp.size(); ++i)
        if (Exp[i] <= 0) reader.Error("", fmt::format("Exp[{}]", i), "must be above 0");

    if (MultiValue.empty() || MultiValue.size() > kMaxMultipliers)
        reader.Error("", "MultiValue", fmt::format("needs 1 to {} multipliers", kMaxMultipliers));
    if (MultiChance.size() != MultiValue.size())
        reader.Error("", "MultiChance",
                     fmt::format("has {} chances for {} multipliers", MultiChance.size(), MultiValue.size()));
    if (MultiChanceCalculate.size() != MultiValue.size())
        reader.Error(
            "", "MultiChanceCalculate",
            fmt::format("has {} sums for {} multipliers", MultiChanceCalculate.size(), MultiValue.size()));
    // The limit keeps a multiplier from adding nothing: 0.1 gives 1 point, while 0.05 gives 0.5,
    // which is cut to 0.
    for (std::size_t i = 0; i < MultiValue.size(); ++i)
        // A press adds MultiValue x 10 points, cut to a whole number.
        if (MultiValue[i] * 10.0f < 1.0f)
            reader.Error("", fmt::format("MultiValue[{}]", i), "must be at least 0.1");
    // The draw uses the stored sums; they must be the sums of the shown chances.
    float sum = 0.0f;
    // Stops at the shorter list, since a length mismatch has been reported but not corrected.
    for (std::size_t i = 0; i < MultiChance.size() && i < MultiChanceCalculate.size(); ++i) {
        if (MultiChance[i] < 0) reader.Error("", fmt::format("MultiChance[{}]", i), "must not be negative");
        sum += MultiChance[i];
        // Chances 50, 30 and 20 need stored sums 50, 80 and 100. The tolerance absorbs float
        // rounding. The sum is built from the chances alone, so one wrong stored value is reported
        // once and does not upset the entries after it.
        if (std::fabs(MultiChanceCalculate[i] - sum) > 0.001f)
            reader.Error(
                "", fmt::format("MultiChanceCalculate[{}]", i),
                fmt::format("{} is not the running sum of MultiChance ({})", MultiChanceCalculate[i], sum));
    }
}

void HireConfig::ValidateBoard(const HeroSystemConfig& heroes, ConfigReader& reader) {
    // Disabled heroes are left out of these lists, so disabling one can bring the count below what
    // the board needs.
    const std::size_t legends = heroes.GetListHeroByRarity(RARITY::LEGENDARY).size();
    const std::size_t epics = heroes.GetListHeroByRarity(RARITY::EPIC).size();
    if (legends < 4)
        reader.Error("", "heroes",
                     fmt::format("the board needs 4 legendary heroes, the hero table has {}", legends));
    if (epics < 3)
        reader.Error("", "heroes",
                     fmt::format("the board needs 3 epic heroes, the hero table has {}", epics));
}
