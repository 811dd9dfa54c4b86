/*
 * Reads one tutorial step with its checks, and collects the rewards it grants. Read accepts "NONE"
 * as a reward placeholder so that codes and quantities stay paired by index, and GetAllReward
 * skips those placeholders when it merges the rest.
 */
#include "game/config/TutConfig.h"

#include <fmt/format.h>

#include "game/config/ConfigReader.h"
#include "game/config/LiveConfigChecks.h"

namespace {

constexpr std::string_view kNoReward = "NONE";

}  // namespace

TutConfig TutConfig::Read(ConfigObject& row) {
    TutConfig c;
    row.Field("Tutorial", c.Tutorial);
    row.Field("Step", c.Step);
    row.Field("Type", c.Type);
    row.Field("Emotion", c.Emotion, TutEmotion::NONE);
    // Steps without a reward may write "NONE"; any other code must be a reward code.
    row.Field("RewardCodeName", c.RewardCodeName, {});
    row.Field("RewardQuantity", c.RewardQuantity, {});
    row.Field("ListObject", c.ListObject, {});
    row.Field("ArrowOffsetY", c.ArrowOffsetY, 0.0f);
    row.Field("ProgressType", c.ProgressType, TutProgressType::NONE);

    // The leading :: is needed because the member named Tutorial hides the enum type inside this
    // class.
    if (c.Tutorial == ::Tutorial::NONE || c.Tutorial == ::Tutorial::TOTAL)
        row.Error("Tutorial", "must name a tutorial");
    if (c.Step < 0) row.Error("Step", fmt::format("must not be negative, got {}", c.Step));
    CheckSameLength(row, "RewardQuantity", c.RewardQuantity.size(), "RewardCodeName",
                    c.RewardCodeName.size());
    for (std::size_t i = 0; i < c.RewardCodeName.size(); ++i) {
        // A placeholder leaves before the quantity check, so it may carry 0.
        if (c.RewardCodeName[i] == kNoReward) continue;
        // An unknown code is reported alone, without a second error for its quantity. The index
        // test on RewardQuantity keeps the read in bounds when the two lists differ in length.
        if (!IsRewardCodeName(c.RewardCodeName[i]))
            row.Error(fmt::format("RewardCodeName[{}]", i),
                      fmt::format("\"{}\" is not NONE or a RESOURCE, HERO or BUFF member name",
                                  c.RewardCodeName[i]));
        else if (i < c.RewardQuantity.size() && c.RewardQuantity[i] <= 0)
            row.Error(fmt::format("RewardQuantity[{}]", i),
                      fmt::format("must be above 0, got {}", c.RewardQuantity[i]));
    }
    return c;
}

// With codes {NONE, GEM, GEM} and quantities {0, 5, 10}, index 0 is skipped, and the 5 and the 10
// are merged under GEM.
ConfigRewardList TutConfig::GetAllReward() const {
    ConfigRewardList out;
    for (std::size_t i = 0; i < RewardCodeName.size() && i < RewardQuantity.size(); ++i)
        if (RewardCodeName[i] != kNoReward)
            MergeConfigReward(out, ConfigReward{RewardCodeName[i], RewardQuantity[i], 0});
    return out;
}
