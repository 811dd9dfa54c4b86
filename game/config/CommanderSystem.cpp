/*
 * Holds the commander's level tables and the weighted exp multipliers of a level-up press, and
 * answers level questions from them. The level getters turn a level starting at 1 into an array
 * index and leave the ends of the range to ValueAtLevel; they differ in their array and in the
 * fallback below level 1. Load copies the fields from the table, and Validate then checks what the
 * getters and the level-up draw rely on, such as tables with entries and weights that can be
 * summed.
 */
#include "game/config/CommanderSystem.h"

#include <fmt/format.h>

#include <cmath>

#include "game/config/ConfigLookup.h"
#include "game/config/ConfigReader.h"
#include "game/config/enums/COMMANDER.h"

// Picks the array of the stat first and reads it once at the end, so every stat shares the same
// level rule. A stat without an array here gives 0, which adds nothing as a bonus.
float CommanderSystem::GetStatByLevel(STAT_TYPE stat, int level) const {
    const std::vector<float>* values = nullptr;
    switch (stat) {
        case STAT_TYPE::ATK:
            values = &ATK;
            break;
        case STAT_TYPE::DEF:
            values = &DEF;
            break;
        case STAT_TYPE::HP:
            values = &HP;
            break;
        case STAT_TYPE::CRIT_RATE:
            values = &CritRate;
            break;
        case STAT_TYPE::CRIT_DMG:
            values = &CritDmg;
            break;
        case STAT_TYPE::ARMOR_NEGATION:
            values = &ArmorNegation;
            break;
        case STAT_TYPE::DMG_REDUCE:
            values = &DmgReduction;
            break;
        case STAT_TYPE::EXTRA_DMG:
            values = &ExtraDmg;
            break;
        default:
            return 0.0f;
    }
    // The level is widened before 1 is subtracted, so even the lowest int cannot overflow. With
    // three entries, level 1 reads entry 0, level 3 reads entry 2, level 9 also gets entry 2, and
    // level 0 becomes -1 and gives the fallback.
    return ValueAtLevel(*values, static_cast<long long>(level) - 1, 0.0f);
}

float CommanderSystem::GetTotalExtraStat(int level) const {
    return ValueAtLevel(TotalExtraStat, static_cast<long long>(level) - 1, 0.0f);
}

// The fallback is a huge need and not 0, because a loop that subtracts the need from the exp would
// make no progress on 0.
int CommanderSystem::GetExpByLevel(int level) const {
    return ValueAtLevel(ExpNeed, static_cast<long long>(level) - 1, kConfigRequirementFallback);
}

// The fallback of 0 reads as "no gate", since only a cost above 0 marks a level that must be
// broken through.
int CommanderSystem::GetBreakCostByLevel(int level) const {
    return ValueAtLevel(LimitBreakCost, static_cast<long long>(level) - 1, 0);
}

int CommanderSystem::GetRedistributeCost(int level) const {
    return ValueAtLevel(RedistributeCost, static_cast<long long>(level) - 1, 0);
}

// Weights 50, 30 and 20 become 50, 80 and 100. The positions stay those of ExpFactor and
// ColorByChance, so a drawn index can be used in all three. A new vector is built on each call.
std::vector<float> CommanderSystem::GetListChance() const {
    return RunningSums(ExpChance);
}

std::unique_ptr<CommanderSystem> CommanderSystem::Load(ConfigObject& root) {
    auto t = std::make_unique<CommanderSystem>();
    root.Field("ExpNeed", t->ExpNeed);
    root.Field("ATK", t->ATK);
    root.Field("DEF", t->DEF);
    root.Field("HP", t->HP);
    root.Field("CritRate", t->CritRate);
    root.Field("CritDmg", t->CritDmg);
    root.Field("ArmorNegation", t->ArmorNegation);
    root.Field("DmgReduction", t->DmgReduction);
    root.Field("ExtraDmg", t->ExtraDmg);
    root.Field("LimitBreakCost", t->LimitBreakCost);
    root.Field("TotalExtraStat", t->TotalExtraStat);
    root.Field("RedistributeCost", t->RedistributeCost);
    root.Field("LevelUpCost", t->LevelUpCost);
    root.Field("ExpFactor", t->ExpFactor);
    root.Field("ExpChance", t->ExpChance);
    root.Field("ExpBase", t->ExpBase);
    t->ColorByChance = root.GetRows("ColorByChance", TextGradient::Load);
    root.Field("CommanderAnimations", t->CommanderAnimations);
    return t;
}

// Faults are reported one by one and the checks go on, so a single run can list several of them.
void CommanderSystem::Validate(ConfigReader& reader) const {
    // The arrays hold either int or float, so the list keeps names and sizes rather than pointers
    // to the vectors.
    const std::pair<const char*, std::size_t> levelTables[] = {{"ExpNeed", ExpNeed.size()},
                                                               {"ATK", ATK.size()},
                                                               {"DEF", DEF.size()},
                                                               {"HP", HP.size()},
                                                               {"CritRate", CritRate.size()},
                                                               {"CritDmg", CritDmg.size()},
                                                               {"ArmorNegation", ArmorNegation.size()},
                                                               {"DmgReduction", DmgReduction.size()},
                                                               {"ExtraDmg", ExtraDmg.size()},
                                                               {"LimitBreakCost", LimitBreakCost.size()},
                                                               {"TotalExtraStat", TotalExtraStat.size()},
                                                               {"RedistributeCost", RedistributeCost.size()}};
    // An empty table would not fail at run time: its getter would return the fallback at every
    // level, for example an ATK bonus of 0 throughout.
    for (const auto& [name, size] : levelTables)
        if (size == 0) reader.Error("", name, "must not be empty");
    // The level-up loop subtracts the need until the exp is below it.
    for (std::size_t i = 0; i < ExpNeed.size(); ++i)
        if (ExpNeed[i] <= 0) reader.Error("", fmt::format("ExpNeed[{}]", i), "must be above 0");
    for (std::size_t i = 0; i < LimitBreakCost.size(); ++i)
        if (LimitBreakCost[i] < 0)
            reader.Error("", fmt::format("LimitBreakCost[{}]", i), "must not be negative");
    if (LevelUpCost <= 0) reader.Error("", "LevelUpCost", "must be above 0");
    if (ExpBase <= 0) reader.Error("", "ExpBase", "must be above 0");

    if (ExpFactor.empty()) reader.Error("", "ExpFactor", "must not be empty");
    // Weights and factors are matched by position, so a spare weight could draw an index that has
    // no factor.
    if (ExpChance.size() != ExpFactor.size())
        reader.Error("", "ExpChance",
                     fmt::format("has {} weights for {} factors", ExpChance.size(), ExpFactor.size()));
    float total = 0.0f;
    for (std::size_t i = 0; i < ExpChance.size(); ++i) {
        // A negative weight would break the rising order of the running sums. Weights 5, -3 and 4
        // give 5, 2 and 6, and the second entry could never be the first sum to reach a roll.
        if (ExpChance[i] < 0) reader.Error("", fmt::format("ExpChance[{}]", i), "must not be negative");
        total += ExpChance[i];
    }
    // An empty list is skipped here because it has already been reported, either as a length
    // mismatch or through the empty ExpFactor.
    if (!ExpChance.empty() && total <= 0) reader.Error("", "ExpChance", "the weights must not all be 0");
    // An infinite total would make every draw land on one factor.
    if (!std::isfinite(total)) reader.Error("", "ExpChance", "the weights add up past the largest number");
    for (std::size_t i = 0; i < ExpFactor.size(); ++i)
        if (ExpFactor[i] <= 0) reader.Error("", fmt::format("ExpFactor[{}]", i), "must be above 0");
    // Extra styles are allowed; only a factor without a style is a fault.
    if (ColorByChance.size() < ExpFactor.size())
        reader.Error("", "ColorByChance",
                     fmt::format("has {} styles for {} factors", ColorByChance.size(), ExpFactor.size()));
    // The expected count comes from the enum, so a commander added there also needs an asset in
    // this table.
    const std::size_t commanders = EnumValuesBeforeTotal<COMMANDER>().size();
    if (CommanderAnimations.size() != commanders)
        reader.Error("", "CommanderAnimations",
                     fmt::format("needs one asset per commander ({})", commanders));
    for (std::size_t i = 0; i < CommanderAnimations.size(); ++i)
        if (CommanderAnimations[i].empty())
            reader.Error("", fmt::format("CommanderAnimations[{}]", i), "must not be empty");
}
