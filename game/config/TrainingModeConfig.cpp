/*
 * Reads the training floors and hands them out by position. Load passes ReadFloor to GetRows,
 * which builds one TrainingData per row and checks it on the spot, so the heroes, stars and slots
 * that belong together by index are compared while the row's field names are still at hand for the
 * messages. GetFloor then serves the finished list without changing it.
 */
#include "game/config/TrainingModeConfig.h"

#include <fmt/format.h>

#include <set>

#include "game/config/ConfigReader.h"
#include "game/config/LiveConfigChecks.h"

namespace {

constexpr std::size_t kMaxOpponents = 6;  // the floor shows six hero cards
constexpr int kSlotCount = 25;            // 5 x 5 grid
constexpr int kMinHeroStar = 4;
constexpr int kMaxHeroStar = 25;

// LISA is the first value accepted and TOTAL the first one refused above it, so new heroes have to
// be numbered between the two.
bool IsRealHero(HERO h) {
    return EnumToInt(h) >= EnumToInt(HERO::LISA) && EnumToInt(h) < EnumToInt(HERO::TOTAL);
}

TrainingData ReadFloor(ConfigObject& row) {
    TrainingData d;
    row.Field("ID", d.ID, 0);
    row.Field("CodeName", d.CodeName);
    row.Field("Star", d.Star);
    row.Field("Slot", d.Slot);
    row.Field("ATK", d.ATK);
    row.Field("DEF", d.DEF);
    row.Field("HP", d.HP);
    row.Field("CritRate", d.CritRate);
    row.Field("CritDamage", d.CritDamage);
    row.Field("ArmorNegation", d.ArmorNegation);
    row.Field("DamageReduce", d.DamageReduce);
    row.Field("ExtraDamage", d.ExtraDamage);
    d.RewardName = row.GetRewardCodes("RewardName");
    row.Field("RewardQuality", d.RewardQuality);

    if (row.RequireNotEmpty("CodeName", d.CodeName.size()) && d.CodeName.size() > kMaxOpponents)
        row.Error("CodeName",
                  fmt::format("has {} heroes; a floor holds at most {}", d.CodeName.size(), kMaxOpponents));
    for (std::size_t i = 0; i < d.CodeName.size(); ++i)
        if (!IsRealHero(d.CodeName[i]))
            row.Error(fmt::format("CodeName[{}]", i), fmt::format("{} is not a hero", d.CodeName[i]));
    // Star and Slot may run longer than CodeName, but hero i needs an entry i in both. The loops
    // below cover the surplus entries too, so those must also be in range.
    CheckAtLeastLength(row, "Star", d.Star.size(), "CodeName", d.CodeName.size());
    for (std::size_t i = 0; i < d.Star.size(); ++i)
        if (d.Star[i] < kMinHeroStar || d.Star[i] > kMaxHeroStar)
            row.Error(fmt::format("Star[{}]", i), fmt::format("must be a hero star {} to {}, got {}",
                                                              kMinHeroStar, kMaxHeroStar, d.Star[i]));
    CheckAtLeastLength(row, "Slot", d.Slot.size(), "CodeName", d.CodeName.size());
    // Only slots inside the grid enter the set, so a bad number is reported for its range and not
    // again as a duplicate. With slots {3, 7, 3} the insert fails at index 2, and the error names
    // Slot[2].
    std::set<int> used;
    for (std::size_t i = 0; i < d.Slot.size(); ++i) {
        if (d.Slot[i] < 0 || d.Slot[i] >= kSlotCount)
            row.Error(fmt::format("Slot[{}]", i),
                      fmt::format("must be 0 to {}, got {}", kSlotCount - 1, d.Slot[i]));
        else if (!used.insert(d.Slot[i]).second)
            row.Error(fmt::format("Slot[{}]", i), fmt::format("slot {} is taken by another hero", d.Slot[i]));
    }
    CheckPositive(row, "ATK", d.ATK);
    CheckPositive(row, "HP", d.HP);
    // Unlike ATK and HP, these stats may be zero. Each name must match the field read above, as it
    // is what the error points to.
    const std::pair<const char*, float> rest[] = {{"DEF", d.DEF},
                                                  {"CritRate", d.CritRate},
                                                  {"CritDamage", d.CritDamage},
                                                  {"ArmorNegation", d.ArmorNegation},
                                                  {"DamageReduce", d.DamageReduce},
                                                  {"ExtraDamage", d.ExtraDamage}};
    for (const auto& [field, value] : rest)
        if (value < 0.0f) row.Error(field, fmt::format("must not be negative, got {}", value));
    CheckAtLeastLength(row, "RewardQuality", d.RewardQuality.size(), "RewardName", d.RewardName.size());
    CheckAllPositive(row, "RewardQuality", d.RewardQuality);
    return d;
}

}  // namespace

std::unique_ptr<TrainingModeConfig> TrainingModeConfig::Load(ConfigObject& root) {
    auto cfg = std::make_unique<TrainingModeConfig>();
    cfg->listData = root.GetRows("listData", ReadFloor);
    // The emptiness check applies only when the key is present, so a table without listData gets
    // no second complaint here.
    if (root.Has("listData")) root.RequireNotEmpty("listData", cfg->listData.size());
    return cfg;
}

// Every check of a floor stands on its own row and is made while reading it.
void TrainingModeConfig::Validate(ConfigReader&) const {}

// The floor is a position in listData, not TrainingData::ID: with three rows, 0 to 2 give a row
// and 3 gives null. The pointer refers into the vector, so it must not outlive the config or a
// change to the list.
const TrainingData* TrainingModeConfig::GetFloor(int floor) const {
    if (floor < 0 || static_cast<std::size_t>(floor) >= listData.size()) return nullptr;
    return &listData[static_cast<std::size_t>(floor)];
}
