/*
 * Loads general game settings such as rush limits, weekday rewards, invite tiers and feature
 * unlock levels, and answers lookups on them. Load fills the fields and checks single rows;
 * Validate then checks the plain numbers and the arrays that must match each other by position.
 * The unlock table can be read by feature, directly from the list, or by level, through a map
 * built on first use. ListUnlockFeature must therefore be final before that map is first
 * requested.
 */
#include "game/config/SubsystemConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/config/ConfigLookup.h"
#include "game/config/ConfigReader.h"

// A feature without a row gives 0, the same answer as a row with level 0, so a caller cannot tell
// the two apart.
int SubsystemConfig::GetLevelUnlockFeature(ShortcutType feature) const {
    const UnlockFeatureConfig* row = FindFirstRow(
        ListUnlockFeature, [feature](const UnlockFeatureConfig& r) { return r.Shortcut == feature; });
    return row ? row->PlayerLevelRequire : 0;
}

// The map is built by the first call and kept. call_once makes other threads wait for that build,
// and rows added to ListUnlockFeature afterwards never show up in it. The method is const, so the
// map and its flag have to be mutable members.
const std::map<int, std::vector<ShortcutType>>& SubsystemConfig::DicUnlockFeatureByLevel() const {
    std::call_once(unlockBuilt_, [this] {
        std::vector<const UnlockFeatureConfig*> rows;
        rows.reserve(ListUnlockFeature.size());
        for (const UnlockFeatureConfig& r : ListUnlockFeature) rows.push_back(&r);
        // Sorts pointers, so the table keeps its own order for the first-row lookup above.
        // Features of one level stay in table order: levels 5, 2, 5 for rows 0, 1, 2 give row 1
        // under 2 and rows 0, 2 under 5.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const UnlockFeatureConfig* a, const UnlockFeatureConfig* b) {
                             return a->PlayerLevelRequire < b->PlayerLevelRequire;
                         });
        for (const UnlockFeatureConfig* r : rows)
            UnlockFeatureData[r->PlayerLevelRequire].push_back(r->Shortcut);
    });
    return UnlockFeatureData;
}

// The argument counts rushes already bought, so the first purchase passes 0. With prices 10, 20,
// 40, a count of 1 reads 20, and 5 reads the last price, 40.
int SubsystemConfig::GetRushBuyCost(int bought) const {
    return ValueAtLevel(RushBuyCost, bought, 0);
}

std::unique_ptr<SubsystemConfig> SubsystemConfig::Load(ConfigObject& root) {
    auto t = std::make_unique<SubsystemConfig>();
    root.Field("MaxOfflineHours", t->MaxOfflineHours);
    root.Field("BaseRushCount", t->BaseRushCount);
    root.Field("RushCooldown", t->RushCooldown);
    root.Field("BaseRushSkip", t->BaseRushSkip);
    root.Field("RushBuyCost", t->RushBuyCost);
    root.Field("RushCanBuy", t->RushCanBuy);
    t->AlphabetRewards = root.GetRows("AlphabetRewards", [](ConfigObject& row) {
        AlphabetReward a;
        row.Field("Index", a.Index);
        a.RewardType = row.GetRewardCodes("RewardType");
        row.Field("Amount", a.Amount);
        // Two empty arrays agree in size and pass here; Validate is what refuses an empty
        // RewardType.
        if (a.Amount.size() != a.RewardType.size())
            row.Error("Amount", fmt::format("has {} quantities for {} code names", a.Amount.size(),
                                            a.RewardType.size()));
        for (std::size_t i = 0; i < a.Amount.size(); ++i)
            if (a.Amount[i] <= 0) row.Error(fmt::format("Amount[{}]", i), "must be above 0");
        return a;
    });
    t->FreebieRewardCodeName = root.GetRewardCodes("FreebieRewardCodeName");
    root.Field("FreebieRewardQuantity", t->FreebieRewardQuantity);
    root.Field("ChangeNameCost", t->ChangeNameCost);
    root.Field("NewHeroShareReward", t->NewHeroShareReward);
    t->LocalInviteCodeName = root.GetRewardCodes("LocalInviteCodeName");
    root.Field("LocalInviteReward", t->LocalInviteReward);
    root.Field("LocalInviteRequire", t->LocalInviteRequire);
    root.Field("LocalInviteLimitDay", t->LocalInviteLimitDay);
    root.Field("FirstLegendByNovice10", t->FirstLegendByNovice10);
    t->ListUnlockFeature = root.GetRows("ListUnlockFeature", [](ConfigObject& row) {
        UnlockFeatureConfig u;
        row.Field("Shortcut", u.Shortcut);
        row.Field("PlayerLevelRequire", u.PlayerLevelRequire);
        row.Field("TutRequireToShowLock", u.TutRequireToShowLock, Tutorial::NONE);
        row.Field("TutRequireToShowUnlock", u.TutRequireToShowUnlock, Tutorial::NONE);
        if (u.Shortcut == ShortcutType::NONE || u.Shortcut == ShortcutType::TOTAL)
            row.Error("Shortcut", "must name a feature");
        if (u.PlayerLevelRequire < 0) row.Error("PlayerLevelRequire", "must not be negative");
        // NONE is a valid answer for both tutorial fields, meaning no tutorial is named, so only
        // TOTAL is refused. Shortcut above allows neither.
        if (u.TutRequireToShowLock == Tutorial::TOTAL)
            row.Error("TutRequireToShowLock", "must name a tutorial or NONE");
        if (u.TutRequireToShowUnlock == Tutorial::TOTAL)
            row.Error("TutRequireToShowUnlock", "must name a tutorial or NONE");
        return u;
    });
    // These last fields are read with a fallback of 0, unlike the single values above.
    root.Field("OfflineBattleSpeed", t->OfflineBattleSpeed, 0.0f);
    root.Field("OfflineBattleReward", t->OfflineBattleReward, 0.0f);
    root.Field("IdleDurationToOffline", t->IdleDurationToOffline, 0);
    root.Field("NoviceProductTimeFactor", t->NoviceProductTimeFactor, 0.0f);
    root.Field("MaxNovice10", t->MaxNovice10, 0);
    root.Field("ReturnSkipPercent", t->ReturnSkipPercent, 0.0f);
    return t;
}

// Each problem is reported and the checks carry on, so one run can list them all. Loops that index
// a second array must therefore allow for a length mismatch already reported.
void SubsystemConfig::Validate(ConfigReader& reader) const {
    if (MaxOfflineHours <= 0) reader.Error("", "MaxOfflineHours", "must be above 0");
    if (BaseRushCount <= 0) reader.Error("", "BaseRushCount", "must be above 0");
    if (RushCooldown <= 0) reader.Error("", "RushCooldown", "must be above 0 seconds");
    if (BaseRushSkip <= 0) reader.Error("", "BaseRushSkip", "must be above 0");
    // A bought rush reads the price at the count bought today, or the last one.
    if (RushCanBuy > 0 && RushBuyCost.empty())
        reader.Error("", "RushBuyCost", "must not be empty while rushes can be bought");
    // Runs whatever RushCanBuy says, so a price of 0 is an error even while no rush can be bought.
    for (std::size_t i = 0; i < RushBuyCost.size(); ++i)
        if (RushBuyCost[i] <= 0) reader.Error("", fmt::format("RushBuyCost[{}]", i), "must be above 0");
    if (RushCanBuy < 0) reader.Error("", "RushCanBuy", "must not be negative");

    // The alphabet event reads the row of today's weekday, position = weekday.
    constexpr std::size_t kWeekdays = 7;
    // A wrong count does not skip the loop below; the rows that do exist are still checked.
    if (AlphabetRewards.size() != kWeekdays)
        reader.Error(
            "", "AlphabetRewards",
            fmt::format("needs one row per weekday ({}); has {}", kWeekdays, AlphabetRewards.size()));
    for (std::size_t i = 0; i < AlphabetRewards.size(); ++i) {
        std::string row = ConfigReader::RowName("", "AlphabetRewards", i);
        // Rows are picked by position, so Index serves only to confirm the order. If rows 2 and 3
        // are swapped, both are reported.
        if (AlphabetRewards[i].Index != static_cast<int>(i))
            reader.Error(row, "Index", fmt::format("row {} is weekday {}; its Index must say so", i, i));
        if (AlphabetRewards[i].RewardType.empty()) reader.Error(row, "RewardType", "must not be empty");
    }

    // Two empty arrays pass, so a config may leave the freebie reward out.
    if (FreebieRewardQuantity.size() != FreebieRewardCodeName.size())
        reader.Error("", "FreebieRewardQuantity",
                     fmt::format("has {} quantities for {} code names", FreebieRewardQuantity.size(),
                                 FreebieRewardCodeName.size()));
    for (std::size_t i = 0; i < FreebieRewardQuantity.size(); ++i)
        if (FreebieRewardQuantity[i] <= 0)
            reader.Error("", fmt::format("FreebieRewardQuantity[{}]", i), "must be above 0");
    if (ChangeNameCost < 0) reader.Error("", "ChangeNameCost", "must not be negative");
    if (NewHeroShareReward < 0) reader.Error("", "NewHeroShareReward", "must not be negative");

    // LocalInviteRequire sets the number of tiers that the other two arrays are measured against.
    const std::size_t tiers = LocalInviteRequire.size();
    if (LocalInviteCodeName.size() != tiers || LocalInviteReward.size() != tiers)
        reader.Error(
            "", "LocalInviteRequire",
            fmt::format("the invite arrays must be parallel: LocalInviteCodeName {}, LocalInviteReward {}, "
                        "LocalInviteRequire {}",
                        LocalInviteCodeName.size(), LocalInviteReward.size(), tiers));
    for (std::size_t i = 0; i < tiers; ++i) {
        // The i > 0 test comes first so that tier 0 never reads the element before it.
        // Requirements 1, 3, 3 fail at the third tier, because equal neighbours do not rise.
        if (LocalInviteRequire[i] <= 0 || (i > 0 && LocalInviteRequire[i] <= LocalInviteRequire[i - 1]))
            reader.Error("", fmt::format("LocalInviteRequire[{}]", i),
                         "requirements must be above 0 and rise");
        // The size test is needed because LocalInviteReward may be shorter than the tier count, a
        // case reported above without stopping.
        if (i < LocalInviteReward.size() && LocalInviteReward[i] <= 0)
            reader.Error("", fmt::format("LocalInviteReward[{}]", i), "must be above 0");
    }
    if (FirstLegendByNovice10 < 0)
        reader.Error("", "FirstLegendByNovice10", "must not be negative (0 for never)");

    // The unlock level is read from a feature's first row and its lock rules
    // from its last; one row per feature keeps the two the same.
    std::map<ShortcutType, std::size_t> seen;
    // emplace keeps the first position of each feature, so a repeat is reported on the later row
    // and the message names the earlier one.
    for (std::size_t i = 0; i < ListUnlockFeature.size(); ++i) {
        auto [it, fresh] = seen.emplace(ListUnlockFeature[i].Shortcut, i);
        if (!fresh)
            reader.Error(
                ConfigReader::RowName("", "ListUnlockFeature", i), "Shortcut",
                fmt::format("{} already has row {}", EnumName(ListUnlockFeature[i].Shortcut), it->second));
    }
}
