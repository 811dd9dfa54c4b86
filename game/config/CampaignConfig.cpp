/*
 * Loads the campaign settings, checks them and answers two lookups: the reward percent for a
 * return progress and the unlock rewards of a zone. Load mostly just fills fields; only the two
 * zone maps have their keys and value types checked here while they are read. Ranges and the
 * relations between tables are left to Validate, which reports every fault it finds instead of
 * stopping at the first. The lookups keep their own bounds for lists of unequal length.
 */
#include "game/config/CampaignConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/config/ConfigReader.h"

namespace {

// A JSON object keyed by ZONE member names, each value an array of T.
template <typename T>
std::map<ZONE, std::vector<T>> ReadZoneMap(ConfigObject& root, const char* key) {
    // Holds only the entries that could be read. A bad key or value is reported and skipped, so
    // one mistake does not hide the faults in the entries after it.
    std::map<ZONE, std::vector<T>> out;
    const nlohmann::json* j = root.Raw(key);
    if (!j) {
        root.Error(key, "missing required field");
        return out;
    }
    if (!j->is_object()) {
        root.Error(key, "expected an object keyed by ZONE member names, got " + ConfigDescribe(*j));
        return out;
    }
    for (auto it = j->begin(); it != j->end(); ++it) {
        std::string field = std::string(key) + "." + it.key();
        ZONE zone = ZONE::NONE;
        // NONE and TOTAL are members of the enum and may parse, but they stand for no zone, so
        // they are refused like an unknown name.
        if (!EnumTryParse(it.key(), zone) || zone == ZONE::NONE || zone == ZONE::TOTAL) {
            root.Error(field,
                       "\"" + it.key() + "\" is not a ZONE member name (THUNDER, WOOD, FIRE or WATER)");
            continue;
        }
        std::vector<T> values;
        if (!ConfigValue<std::vector<T>>::Read(*it, values)) {
            root.Error(field, "expected " + ConfigValue<std::vector<T>>::Expected() + ", got " +
                                  ConfigDescribe(*it));
            continue;
        }
        out[zone] = std::move(values);
    }
    return out;
}

}  // namespace

float CampaignConfig::GetReturnPercent(float progressPercent) const {
    if (RewardPercent.empty()) return 0.0f;
    // Limits the scan to indexes both lists have, so RewardPercent[i - 1] stays valid when the
    // lengths differ.
    const std::size_t n = std::min(ReturnProgress.size(), RewardPercent.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The row that counts is the last one whose threshold has been reached, found as the one
        // before the first threshold still above the progress. With thresholds 0, 50, 80 and
        // percents 10, 20, 30, a progress of 60 stops at 80 and returns 20. Exactly 50 also
        // returns 20, and 90 passes every threshold and gets the final 30.
        if (ReturnProgress[i] > progressPercent) return i == 0 ? RewardPercent.front() : RewardPercent[i - 1];
    }
    return RewardPercent.back();
}

std::optional<ConfigRewardList> CampaignConfig::GetReward(ZONE zone) const {
    auto codes = dicRewardCodename.find(zone);
    // A zone without a code list gives nullopt, while a zone whose list is empty gives an empty
    // reward list; callers can tell the two apart.
    if (codes == dicRewardCodename.end()) return std::nullopt;
    auto amounts = dicRewardAmount.find(zone);
    ConfigRewardList out;
    out.reserve(codes->second.size());
    for (std::size_t i = 0; i < codes->second.size(); ++i) {
        std::int64_t quantity = 0;
        // A code without a matching amount stays in the list with quantity 0, so the result always
        // has as many entries as there are codes.
        if (amounts != dicRewardAmount.end() && i < amounts->second.size()) quantity = amounts->second[i];
        out.push_back(ConfigReward{codes->second[i], quantity, 0});
    }
    return out;
}

std::unique_ptr<CampaignConfig> CampaignConfig::Load(ConfigObject& root) {
    auto t = std::make_unique<CampaignConfig>();
    root.Field("StageTime", t->StageTime);
    root.Field("ReturnProgress", t->ReturnProgress);
    root.Field("RewardPercent", t->RewardPercent);
    root.Field("GoldPercent", t->GoldPercent);
    root.Field("ElementPoint", t->ElementPoint);
    root.Field("ZoneRequirePlayerLevel", t->ZoneRequirePlayerLevel);
    t->dicRewardCodename = ReadZoneMap<std::string>(root, "dicRewardCodename");
    t->dicRewardAmount = ReadZoneMap<int>(root, "dicRewardAmount");
    // Required: their readers divide by them or index them (0 is no default).
    root.Field("StageToMiniboss", t->StageToMiniboss);
    root.Field("WavePerStage", t->WavePerStage);
    root.Field("StageMinusWhenLose", t->StageMinusWhenLose);
    // The event lists may be absent and are then empty. Two empty lists have equal length, so
    // Validate accepts a campaign without events.
    root.Field("EventTime", t->EventTime, {});
    root.Field("EventTimeBonus", t->EventTimeBonus, {});
    root.Field("MinStageReturn", t->MinStageReturn);
    root.Field("ReturnCooldown", t->ReturnCooldown);
    root.Field("ZoneList", t->ZoneList);
    root.Field("ZoneMaxStage", t->ZoneMaxStage);
    return t;
}

void CampaignConfig::Validate(ConfigReader& reader) const {
    if (StageTime <= 0) reader.Error("", "StageTime", "must be above 0 seconds");
    // Counts the stage flow divides by or steps with.
    if (StageToMiniboss < 1) reader.Error("", "StageToMiniboss", "must be at least 1 stage");
    if (WavePerStage < 1) reader.Error("", "WavePerStage", "must be at least 1 wave");
    if (StageMinusWhenLose < 0) reader.Error("", "StageMinusWhenLose", "must not be negative");
    if (MinStageReturn < 1) reader.Error("", "MinStageReturn", "must be at least stage 1");
    if (ReturnCooldown < 0) reader.Error("", "ReturnCooldown", "must not be negative");
    // The zone list is indexed; ZoneMaxStage runs parallel to it.
    if (ZoneList.empty()) reader.Error("", "ZoneList", "must not be empty");
    for (std::size_t i = 0; i < ZoneList.size(); ++i) {
        if (ZoneList[i] == ZONE::NONE || ZoneList[i] == ZONE::TOTAL)
            reader.Error("", fmt::format("ZoneList[{}]", i), "must name a zone");
        // Each entry is compared with those before it, so a repeat is reported at the later
        // position. A zone listed three times gives three errors: one at the second entry and two
        // at the third.
        for (std::size_t k = 0; k < i; ++k)
            if (ZoneList[k] == ZoneList[i])
                reader.Error("", fmt::format("ZoneList[{}]", i), fmt::format("repeats ZoneList[{}]", k));
    }
    if (ZoneMaxStage.size() != ZoneList.size())
        reader.Error("", "ZoneMaxStage",
                     fmt::format("has {} entries; it must run parallel to ZoneList ({})", ZoneMaxStage.size(),
                                 ZoneList.size()));
    for (std::size_t i = 0; i < ZoneMaxStage.size(); ++i)
        if (ZoneMaxStage[i] < 1) reader.Error("", fmt::format("ZoneMaxStage[{}]", i), "must be at least 1");
    // Each event hour takes its bonus from the same index, so a missing bonus would leave an hour
    // without one.
    if (EventTimeBonus.size() != EventTime.size())
        reader.Error("", "EventTimeBonus",
                     fmt::format("has {} entries; it must run parallel to EventTime ({})",
                                 EventTimeBonus.size(), EventTime.size()));
    for (std::size_t i = 0; i < EventTime.size(); ++i)
        if (EventTime[i] < 0 || EventTime[i] > 23)
            reader.Error("", fmt::format("EventTime[{}]", i), "must be an hour from 0 to 23");
    for (std::size_t i = 0; i < EventTimeBonus.size(); ++i)
        if (EventTimeBonus[i] <= 0.0f)
            reader.Error("", fmt::format("EventTimeBonus[{}]", i), "must be above 0");

    // The return popup reads the four percent tables by one progress index.
    if (ReturnProgress.empty()) reader.Error("", "ReturnProgress", "must not be empty");
    const std::pair<const char*, std::size_t> parallel[] = {{"RewardPercent", RewardPercent.size()},
                                                            {"GoldPercent", GoldPercent.size()},
                                                            {"ElementPoint", ElementPoint.size()}};
    for (const auto& [name, size] : parallel)
        if (size != ReturnProgress.size())
            reader.Error("", name,
                         fmt::format("has {} entries; it must run parallel to ReturnProgress ({})", size,
                                     ReturnProgress.size()));
    // GetReturnPercent stops at the first threshold above the progress, so a falling threshold
    // would end the scan too early, and of two equal ones the first row could never be chosen.
    for (std::size_t i = 1; i < ReturnProgress.size(); ++i)
        if (ReturnProgress[i] <= ReturnProgress[i - 1])
            reader.Error("", fmt::format("ReturnProgress[{}]", i), "thresholds must rise");
    // With a first threshold of 10, a progress of 5 would have reached no row, and
    // GetReturnPercent would still hand out the first percent.
    if (!ReturnProgress.empty() && ReturnProgress.front() > 0.0f)
        reader.Error("", "ReturnProgress[0]",
                     "the first threshold must be 0 or below, so that every progress has a row");
    auto checkPercents = [&](const char* name, const std::vector<float>& v) {
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i] < 0.0f) reader.Error("", fmt::format("{}[{}]", name, i), "must not be negative");
    };
    checkPercents("RewardPercent", RewardPercent);
    checkPercents("GoldPercent", GoldPercent);
    checkPercents("ElementPoint", ElementPoint);

    const std::size_t zones = EnumValuesBeforeTotal<ZONE>().size();
    if (ZoneRequirePlayerLevel.size() != zones)
        reader.Error("", "ZoneRequirePlayerLevel", fmt::format("needs one level per zone ({})", zones));

    // Checks the two reward maps zone by zone: codes first, then amounts, then whether they pair
    // up. Each continue leaves the zone once a list is absent, because the steps below dereference
    // the iterator and must not do so at end().
    for (ZONE zone : EnumValuesBeforeTotal<ZONE>()) {
        std::string name(EnumName(zone));
        auto codes = dicRewardCodename.find(zone);
        auto amounts = dicRewardAmount.find(zone);
        if (codes == dicRewardCodename.end()) {
            reader.Error("", "dicRewardCodename." + name, "missing: every zone has its unlock rewards");
            continue;
        }
        // ReadZoneMap takes the codes as plain strings, so this is where a misspelled reward name
        // is noticed; GetReward passes the string on unchanged.
        for (std::size_t i = 0; i < codes->second.size(); ++i)
            if (!IsRewardCodeName(codes->second[i]))
                reader.Error("", fmt::format("dicRewardCodename.{}[{}]", name, i),
                             "\"" + codes->second[i] + "\" is not a RESOURCE, HERO or BUFF member name");
        if (amounts == dicRewardAmount.end()) {
            reader.Error("", "dicRewardAmount." + name, "missing: every reward code needs its quantity");
            continue;
        }
        if (amounts->second.size() != codes->second.size())
            reader.Error("", "dicRewardAmount." + name,
                         fmt::format("has {} quantities for {} code names", amounts->second.size(),
                                     codes->second.size()));
        // GetReward uses 0 for an absent amount, so an authored 0 would look the same as a missing
        // one.
        for (std::size_t i = 0; i < amounts->second.size(); ++i)
            if (amounts->second[i] <= 0)
                reader.Error("", fmt::format("dicRewardAmount.{}[{}]", name, i), "must be above 0");
    }
    // The loop above leaves a zone without codes before it looks at the amounts, so amounts that
    // have no codes to belong to are reported here.
    for (const auto& [zone, amounts] : dicRewardAmount)
        if (!dicRewardCodename.count(zone))
            reader.Error("", "dicRewardAmount." + std::string(EnumName(zone)),
                         "quantities without code names");
}
