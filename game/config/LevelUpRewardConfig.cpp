/*
 * Turns a player level into a reward, and reads and checks the table behind that lookup. Load
 * copies the fields in, Validate reports the rows that don't fit together, and GetLevelReward then
 * only reads the finished table. The lookup bounds its own indexes, so a table with uneven arrays
 * gives nullopt instead of a read past the end.
 */
#include "game/config/LevelUpRewardConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/config/ConfigReader.h"

std::optional<ConfigReward> LevelUpRewardConfig::GetLevelReward(int level) const {
    if (level < 1) return std::nullopt;
    // Tested before both lists, so level 100 pays the special reward even when the first list is
    // longer than that. The cycle still counts such a level, so the entry that would have fallen
    // on it is skipped, not moved to the next level.
    if (level % 100 == 0) return ConfigReward{SpecialRewardCodeName, SpecialRewardQuantity, 0};
    const std::size_t n = std::min(ListFirstRewards.size(), ListFirstQuantity.size());
    if (static_cast<std::size_t>(level) <= ListFirstRewards.size()) {
        const std::size_t i = static_cast<std::size_t>(level - 1);
        // A level inside the first list with no quantity gets nothing; it does not fall through to
        // the cycle.
        if (i >= n) return std::nullopt;
        return ConfigReward{ListFirstRewards[i], ListFirstQuantity[i], 0};
    }
    const std::size_t loop = ListLoopReward.size();
    if (loop == 0) return std::nullopt;
    // Zero-based position after the first list. With 10 first rewards and a cycle of 4, level 21
    // gives k = 21 - 11 = 10, so entry 10 % 4 = 2 after 10 / 4 = 2 completed cycles.
    const std::size_t k = static_cast<std::size_t>(level) - (ListFirstRewards.size() + 1);
    const std::size_t i = k % loop;
    if (i >= ListLoopBaseQuantity.size()) return std::nullopt;
    ConfigReward out{ListLoopReward[i], ListLoopBaseQuantity[i], 0};
    // Growth is linear and starts with the second cycle: base 20 and LoopIncrease 5 give 20, then
    // 25, then 30. Code names outside the loopable list keep their base quantity.
    if (std::find(LoopableCodeNames.begin(), LoopableCodeNames.end(), out.CodeName) !=
        LoopableCodeNames.end())
        out.Quantity += LoopIncrease * static_cast<std::int64_t>(k / loop);
    return out;
}

std::unique_ptr<LevelUpRewardConfig> LevelUpRewardConfig::Load(ConfigObject& root) {
    auto t = std::make_unique<LevelUpRewardConfig>();
    t->ListFirstRewards = root.GetRewardCodes("ListFirstRewards");
    root.Field("ListFirstQuantity", t->ListFirstQuantity);
    t->ListLoopReward = root.GetRewardCodes("ListLoopReward");
    root.Field("ListLoopBaseQuantity", t->ListLoopBaseQuantity);
    t->LoopableCodeNames = root.GetRewardCodes("LoopableCodeNames");
    root.Field("LoopIncrease", t->LoopIncrease);
    root.Field("MaxLevel", t->MaxLevel);
    t->SpecialRewardCodeName = root.GetRewardCode("SpecialRewardCodeName");
    root.Field("SpecialRewardQuantity", t->SpecialRewardQuantity);
    return t;
}

void LevelUpRewardConfig::Validate(ConfigReader& reader) const {
    if (ListFirstQuantity.size() != ListFirstRewards.size())
        reader.Error("", "ListFirstQuantity",
                     fmt::format("has {} quantities for {} code names", ListFirstQuantity.size(),
                                 ListFirstRewards.size()));
    // Every level past the first list reads the cycle.
    if (ListLoopReward.empty()) reader.Error("", "ListLoopReward", "must not be empty");
    if (ListLoopBaseQuantity.size() != ListLoopReward.size())
        reader.Error("", "ListLoopBaseQuantity",
                     fmt::format("has {} quantities for {} code names", ListLoopBaseQuantity.size(),
                                 ListLoopReward.size()));
    // Reports each bad entry under its own index instead of stopping at the first.
    auto positive = [&](const char* name, const std::vector<std::int64_t>& v) {
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i] <= 0) reader.Error("", fmt::format("{}[{}]", name, i), "must be above 0");
    };
    positive("ListFirstQuantity", ListFirstQuantity);
    positive("ListLoopBaseQuantity", ListLoopBaseQuantity);
    // Only a warning, since the lookup never matches such a name and its rewards stay valid.
    for (std::size_t i = 0; i < LoopableCodeNames.size(); ++i)
        if (std::find(ListLoopReward.begin(), ListLoopReward.end(), LoopableCodeNames[i]) ==
            ListLoopReward.end())
            reader.Warning("", fmt::format("LoopableCodeNames[{}]", i),
                           "\"" + LoopableCodeNames[i] + "\" is not in ListLoopReward and never grows");
    if (LoopIncrease < 0) reader.Error("", "LoopIncrease", "must not be negative");
    if (MaxLevel <= 0) reader.Error("", "MaxLevel", "must be above 0");
    if (SpecialRewardQuantity <= 0) reader.Error("", "SpecialRewardQuantity", "must be above 0");
}
