/*
 * Loads four check-in series, each a pair of parallel arrays of reward codes and quantities, and
 * answers for a day with the pair at that index. Load passes each pair through ReadSeries, which
 * checks it while it is read; Validate then adds the one rule that concerns a single series, the
 * length limit of the newbie event. The getters differ only in the pair they hand to
 * ConfigRewardAt.
 */
#include "game/config/CheckinRewardConfig.h"

#include <fmt/format.h>

#include "game/config/ConfigReader.h"
#include "game/config/LiveConfigChecks.h"
#include "game/config/LiveRewardRows.h"

namespace {

// The newbie event's claims are the bits of one 32-bit word.
constexpr std::size_t kMaxNewbieEventDays = 32;

void ReadSeries(ConfigObject& root, const char* codeKey, const char* quantityKey,
                std::vector<std::string>& codes, std::vector<std::int64_t>& quantities) {
    // The emptiness check below runs only when the code key is present, so an absent array does
    // not get a second message about being empty.
    codes = root.GetRewardCodes(codeKey);
    quantities = root.GetArray<std::int64_t>(quantityKey);
    // Every series is shown and paid by position; the state arrays of the
    // player are as long as the series, and an empty one breaks the cycle.
    if (root.Has(codeKey)) root.RequireNotEmpty(codeKey, codes.size());
    CheckRewardArrays(root, codeKey, codes.size(), quantityKey, quantities);
}

}  // namespace

std::unique_ptr<CheckinRewardConfig> CheckinRewardConfig::Load(ConfigObject& root) {
    auto cfg = std::make_unique<CheckinRewardConfig>();
    ReadSeries(root, "DailyRewardCodeName", "DailyRewardQuantity", cfg->DailyRewardCodeName,
               cfg->DailyRewardQuantity);
    ReadSeries(root, "NewbieCodeName", "NewbieQuantity", cfg->NewbieCodeName, cfg->NewbieQuantity);
    ReadSeries(root, "ReturnPlayerCodeName", "ReturnPlayerQuantity", cfg->ReturnPlayerCodeName,
               cfg->ReturnPlayerQuantity);
    ReadSeries(root, "NewbieEventCodename", "NewbieEventQuantity", cfg->NewbieEventCodename,
               cfg->NewbieEventQuantity);
    return cfg;
}

void CheckinRewardConfig::Validate(ConfigReader& reader) const {
    // Days 0 to 31 use up the 32 claim bits, so a series of 32 days passes and one of 33 is
    // reported.
    if (NewbieEventCodename.size() > kMaxNewbieEventDays)
        reader.Error("", "NewbieEventCodename",
                     fmt::format("has {} days; the event keeps its claims for at most {}",
                                 NewbieEventCodename.size(), kMaxNewbieEventDays));
}

// The day is handed on without wrapping. In a series of seven, day 6 is the last with a reward and
// day 7 gives nullopt, so a caller that repeats the cycle must reduce the day first.
std::optional<ConfigReward> CheckinRewardConfig::GetDailyReward(int day) const {
    return ConfigRewardAt(DailyRewardCodeName, DailyRewardQuantity, day);
}
std::optional<ConfigReward> CheckinRewardConfig::GetNewbieReward(int day) const {
    return ConfigRewardAt(NewbieCodeName, NewbieQuantity, day);
}
std::optional<ConfigReward> CheckinRewardConfig::GetReturnPlayerReward(int day) const {
    return ConfigRewardAt(ReturnPlayerCodeName, ReturnPlayerQuantity, day);
}
std::optional<ConfigReward> CheckinRewardConfig::GetNewbieEventReward(int day) const {
    return ConfigRewardAt(NewbieEventCodename, NewbieEventQuantity, day);
}
