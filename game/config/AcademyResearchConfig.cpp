/*
 * Reads and checks one academy research row, answers per-level lookups on it and formats its value
 * for display. Value sets the number of levels: Read measures the other lists against its length,
 * and GetMaxLevel derives the top level from it. The getters clamp a level that is too high
 * instead of failing, and GetValueText builds its text from GetValue and GetValue2.
 */
#include "game/config/AcademyResearchConfig.h"

#include <fmt/format.h>

#include <utility>

#include "game/config/ConfigLookup.h"
#include "game/config/ConfigReader.h"
#include "game/core/StringExtensions.h"

namespace {

// A float as the game writes plain numbers: the shortest text that reads back
// the same value ("2.5", "10").
std::string NumberText(float v) {
    return fmt::format("{}", v);
}

// Fills "{0}" and "{1}" of a localized format.
std::string FillFormat(std::string format, std::string_view arg0, std::string_view arg1 = {}) {
    return StringExtensions::FillFormat(std::move(format), {arg0, arg1});
}

}  // namespace

int AcademyResearchConfig::GetCost(int level) const {
    return ValueAtLevel(PointRequire, level, 0);
}

int AcademyResearchConfig::GetRequireAcademyLevel(int level) const {
    return ValueAtLevel(AcademyLevelRequire, level, kConfigRequirementFallback);
}

float AcademyResearchConfig::GetValue(int level) const {
    return ValueAtLevel(Value, level, 0.0f);
}

float AcademyResearchConfig::GetValue2(int level) const {
    return ValueAtLevel(Value2, level, 0.0f);
}

int AcademyResearchConfig::GetMaxLevel() const {
    // Levels count from 0, so five values give a highest level of 5 - 1 = 4. An empty Value gives
    // -1, which Read reports as an error.
    return static_cast<int>(Value.size()) - 1;
}

std::string AcademyResearchConfig::GetValueText(int level, const TextLookup& localize) const {
    // With no lookup passed, the format falls back to a bare "{0}", so the number is still shown
    // but without its unit.
    auto text = [&](std::string_view key) { return localize ? localize(key) : std::string("{0}"); };
    switch (CodeName) {
        case ACADEMY_RESEARCH::REDUCE_PRODUCT_TIME:
        case ACADEMY_RESEARCH::REDUCE_RUSH_COOLDOWN:
            return FillFormat(text("SecondFormat"), NumberText(GetValue(level)));
        case ACADEMY_RESEARCH::DOUBLE_COMBINE_CHANCE:
        case ACADEMY_RESEARCH::TIER2_DISPATCH_CHANCE:
        case ACADEMY_RESEARCH::INCREASE_OFFLINE_REWARD:
        case ACADEMY_RESEARCH::INCREASE_OFFLINE_SPEED:
            return FillFormat(text("Percent"), NumberText(GetValue(level)));
        case ACADEMY_RESEARCH::ADD_LEVEL_PER_RUSH:
            // Value2 is the lower end and is printed first: Value2 1 and Value 3 show as "1 - 3".
            return FillFormat("{0} - {1}", NumberText(GetValue2(level)), NumberText(GetValue(level)));
        case ACADEMY_RESEARCH::SKIP_LEVEL_AFTER_RETURN:
            // The percent part is filled first and its result becomes the first argument of the
            // outer format. Without a lookup, Value 5 and Value2 2 give "5 + 2".
            return FillFormat("{0} + {1}", FillFormat(text("Percent"), NumberText(GetValue(level))),
                              NumberText(GetValue2(level)));
        case ACADEMY_RESEARCH::ADD_MAX_NOVICE_IN_BATTLE:
        case ACADEMY_RESEARCH::ADD_MAX_BALL:
        case ACADEMY_RESEARCH::ADD_MAX_RUSH_TIME:
        case ACADEMY_RESEARCH::LEVEL_PER_RUSH:
            return NumberText(GetValue(level));
        default:
            return std::string();
    }
}

AcademyResearchConfig AcademyResearchConfig::Read(ConfigObject& row) {
    AcademyResearchConfig r;
    row.Field("CodeName", r.CodeName);
    row.Field("ResearchType", r.ResearchType);
    row.Field("AcademyLevelRequire", r.AcademyLevelRequire);
    row.Field("PointRequire", r.PointRequire);
    row.Field("Value", r.Value);
    row.Field("Value2", r.Value2, {});

    if (r.CodeName == ACADEMY_RESEARCH::NONE || r.CodeName == ACADEMY_RESEARCH::TOTAL)
        row.Error("CodeName", "must name a research");
    if (r.ResearchType == ACADEMY_TYPE::NONE) row.Error("ResearchType", "must name an academy tab");
    row.RequireNotEmpty("Value", r.Value.size());
    // Levels 0 .. max each need their cost and academy requirement.
    const std::size_t levels = r.Value.size();
    // A shorter list would go unnoticed at run time, because GetCost repeats its last entry: with
    // five values and three costs, levels 3 and 4 would both cost what level 2 does.
    if (r.PointRequire.size() != levels)
        row.Error("PointRequire", fmt::format("has {} levels; Value has {}", r.PointRequire.size(), levels));
    if (r.AcademyLevelRequire.size() != levels)
        row.Error("AcademyLevelRequire",
                  fmt::format("has {} levels; Value has {}", r.AcademyLevelRequire.size(), levels));
    // Value2 may be left out, but once present it needs one entry per level, or the upper levels
    // would repeat its last one.
    if (!r.Value2.empty() && r.Value2.size() != levels)
        row.Error("Value2", fmt::format("has {} levels; Value has {}", r.Value2.size(), levels));
    // GetValueText prints Value2 for these two researches, and without the list it would show 0
    // there.
    const bool needsValue2 = r.CodeName == ACADEMY_RESEARCH::SKIP_LEVEL_AFTER_RETURN ||
                             r.CodeName == ACADEMY_RESEARCH::ADD_LEVEL_PER_RUSH;
    if (needsValue2) row.RequireNotEmpty("Value2", r.Value2.size());
    for (std::size_t i = 0; i < r.PointRequire.size(); ++i)
        if (r.PointRequire[i] < 0) row.Error(fmt::format("PointRequire[{}]", i), "must not be negative");
    for (std::size_t i = 0; i < r.AcademyLevelRequire.size(); ++i)
        if (r.AcademyLevelRequire[i] < 1)
            row.Error(fmt::format("AcademyLevelRequire[{}]", i), "the academy starts at level 1");
    return r;
}
