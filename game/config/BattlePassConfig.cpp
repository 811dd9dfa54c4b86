/*
 * Loads one battle-pass season and answers lookups for level exp, track rewards and action exp.
 * Load does nearly all the checks, since most of them compare lists it has just read: rewards and
 * quantities per track, both tracks against ExpPerLevel, and points against actions. Validate adds
 * the check of the action list itself. The length of ExpPerLevel is the number of levels that the
 * rest is measured by.
 */
#include "game/config/BattlePassConfig.h"

#include <fmt/format.h>

#include <set>

#include "game/config/ConfigLookup.h"
#include "game/config/ConfigReader.h"
#include "game/config/LiveConfigChecks.h"
#include "game/config/LiveRewardRows.h"

namespace {

// Claimed levels are kept as bits of one 64-bit word per track.
constexpr std::size_t kMaxLevels = 64;

}  // namespace

std::unique_ptr<BattlePassConfig> BattlePassConfig::Load(ConfigObject& root) {
    auto cfg = std::make_unique<BattlePassConfig>();
    root.Field("PurchaseLevelCost", cfg->PurchaseLevelCost);
    root.Field("Actions", cfg->Actions);
    root.Field("Points", cfg->Points);
    cfg->FreeReward = root.GetRewardCodes("FreeReward");
    root.Field("FreeQuantity", cfg->FreeQuantity);
    cfg->PremiumReward = root.GetRewardCodes("PremiumReward");
    root.Field("PremiumQuantity", cfg->PremiumQuantity);
    root.Field("ExpPerLevel", cfg->ExpPerLevel);
    root.Field("DayDurations", cfg->DayDurations);

    CheckPositive(root, "PurchaseLevelCost", cfg->PurchaseLevelCost);
    CheckPositive(root, "DayDurations", cfg->DayDurations);
    CheckSameLength(root, "Points", cfg->Points.size(), "Actions", cfg->Actions.size());
    for (std::size_t i = 0; i < cfg->Points.size(); ++i)
        if (cfg->Points[i] < 0)
            root.Error(fmt::format("Points[{}]", i),
                       fmt::format("must not be negative, got {}", cfg->Points[i]));
    // A level up needs a positive exp need, or the level loop never ends.
    if (root.RequireNotEmpty("ExpPerLevel", cfg->ExpPerLevel.size()))
        CheckAllPositive(root, "ExpPerLevel", cfg->ExpPerLevel);
    // Level indexes 0 to 63 fit the 64 claim bits; a 65th level would have no bit of its own.
    if (cfg->ExpPerLevel.size() > kMaxLevels)
        root.Error("ExpPerLevel", fmt::format("has {} levels; claims are kept for at most {}",
                                              cfg->ExpPerLevel.size(), kMaxLevels));
    // The screen shows one cell per free reward and reads both tracks per level.
    CheckSameLength(root, "FreeReward", cfg->FreeReward.size(), "ExpPerLevel", cfg->ExpPerLevel.size());
    CheckRewardArrays(root, "FreeReward", cfg->FreeReward.size(), "FreeQuantity", cfg->FreeQuantity);
    CheckSameLength(root, "PremiumReward", cfg->PremiumReward.size(), "ExpPerLevel", cfg->ExpPerLevel.size());
    CheckRewardArrays(root, "PremiumReward", cfg->PremiumReward.size(), "PremiumQuantity",
                      cfg->PremiumQuantity);
    return cfg;
}

void BattlePassConfig::Validate(ConfigReader& reader) const {
    std::set<QUEST_ACTION> seen;
    for (std::size_t i = 0; i < Actions.size(); ++i) {
        // NONE is reported before it reaches the set, so several NONE entries each give an error
        // and never a duplicate warning.
        if (Actions[i] == QUEST_ACTION::NONE)
            reader.Error("", fmt::format("Actions[{}]", i), "NONE is not an action");
        else if (!seen.insert(Actions[i]).second)
            reader.Warning("", fmt::format("Actions[{}]", i),
                           fmt::format("{} is listed twice; the first entry counts", Actions[i]));
    }
}

int BattlePassConfig::GetExpNeed(int lvl) const {
    // Past the end this does not repeat the last entry as the academy lookups do. With 30 levels,
    // level 29 returns the last need and level 30 the fallback, so the final need is not charged
    // again.
    if (lvl < 0 || static_cast<std::size_t>(lvl) >= ExpPerLevel.size()) return kConfigBattlePassExpFallback;
    return ExpPerLevel[static_cast<std::size_t>(lvl)];
}

std::optional<ConfigReward> BattlePassConfig::GetNormalReward(int lvl) const {
    return ConfigRewardAt(FreeReward, FreeQuantity, lvl);
}

std::optional<ConfigReward> BattlePassConfig::GetPremiumReward(int lvl) const {
    return ConfigRewardAt(PremiumReward, PremiumQuantity, lvl);
}

int BattlePassConfig::GetExpByAction(QUEST_ACTION action) const {
    // The search returns at the first match, which is why a repeated action only earns a warning
    // in Validate. Checking both lengths keeps the index inside Points even when the lists differ
    // in size.
    for (std::size_t i = 0; i < Actions.size() && i < Points.size(); ++i)
        if (Actions[i] == action) return Points[i];
    return 0;
}
