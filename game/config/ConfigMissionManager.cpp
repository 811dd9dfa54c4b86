/*
 * Loads the mission lists and the requirement rows, draws a mission by weight and then draws what
 * its heroes must meet. A type selects one of four reward lists, a roll against the authored
 * running sums selects the row, and that row's Star leads to the requirement row, from which each
 * value is picked at random. The draws trust ChanceCalculate as written, so ReadRewardList checks
 * it against Chance during loading. Validate runs on the loaded lists and checks the links between
 * them.
 */
#include "game/config/ConfigMissionManager.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "engine/platform/Random.h"
#include "game/config/ConfigLookup.h"
#include "game/config/ConfigReader.h"
#include "game/config/LiveConfigChecks.h"

namespace {

// Mission heroes are picked into four slots; hero stars run from STAR4 to SUPER_EVO6_3.
constexpr int kMaxMissionHeroes = 4;
// The lower bound also serves as the star requirement when a row offers no candidates.
constexpr int kMinHeroStar = 4;
constexpr int kMaxHeroStar = 25;

// Type may be left out and is then 0. A chance of 0 is accepted: the row's running sum equals the
// one before it, so a roll within the range does not land on it.
MissionRewardConfig ReadReward(ConfigObject& row) {
    MissionRewardConfig r;
    row.Field("STT", r.STT);
    row.Field("Content", r.Content);
    row.Field("Star", r.Star);
    row.Field("Time", r.Time);
    r.RewardType = row.GetRewardCode("RewardType");
    row.Field("RewardCount", r.RewardCount);
    row.Field("Chance", r.Chance);
    row.Field("Type", r.Type, 0);
    row.Field("ChanceCalculate", r.ChanceCalculate);
    if (r.Content.empty()) row.Error("Content", "must name the mission's localization key");
    if (r.Star < 1) row.Error("Star", fmt::format("must be 1 or more, got {}", r.Star));
    CheckPositive(row, "Time", r.Time);
    CheckPositive(row, "RewardCount", r.RewardCount);
    if (r.Chance < 0) row.Error("Chance", fmt::format("must not be negative, got {}", r.Chance));
    return r;
}

// A drawn list: not empty, and ChanceCalculate the running sum of Chance
// with a positive total (the roll range).
std::vector<MissionRewardConfig> ReadRewardList(ConfigObject& root, const char* key, bool drawn) {
    std::vector<MissionRewardConfig> rows = root.GetRows(key, ReadReward);
    if (!drawn) return rows;
    // An empty result can mean an absent key or an empty list, and only the latter should be
    // reported here.
    if (!root.Has(key)) return rows;  // the missing field is already reported
    if (!root.RequireNotEmpty(key, rows.size())) return rows;
    // 64-bit, so that huge chances are refused rather than overflowing.
    std::int64_t sum = 0;
    // Chances 10, 20 and 70 need ChanceCalculate 10, 30 and 100. The limit is tested after each
    // addition, so the 64-bit sum is never more than one int above it, and the rest of the list is
    // skipped once a sum no longer fits the int field.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        sum += rows[i].Chance;
        if (sum > std::numeric_limits<int>::max()) {
            root.Reader().Error(ConfigReader::RowName("", key, i), "Chance",
                                "the running sum of the chances passes the largest integer; keep them small");
            return rows;
        }
        if (rows[i].ChanceCalculate != sum)
            root.Reader().Error(
                ConfigReader::RowName("", key, i), "ChanceCalculate",
                fmt::format("must be the running sum of Chance ({}), got {}", sum, rows[i].ChanceCalculate));
    }
    // With a total of 0 there would be no range to roll in.
    if (sum <= 0) root.Error(key, "the chances must add up to more than 0");
    return rows;
}

// The arrays are lists of candidates and not parallel to each other, so their lengths may differ.
MissionRequireConfig ReadRequire(ConfigObject& row) {
    MissionRequireConfig r;
    row.Field("STT", r.STT);
    row.Field("MissionStar", r.MissionStar);
    row.Field("SlotHero", r.SlotHero);
    row.Field("StarRequire", r.StarRequire);
    row.Field("ElementRequire", r.ElementRequire);
    row.Field("RarityRequire", r.RarityRequire);
    // Every value is drawn from its array, so none may be empty.
    row.RequireNotEmpty("SlotHero", r.SlotHero.size());
    row.RequireNotEmpty("StarRequire", r.StarRequire.size());
    row.RequireNotEmpty("ElementRequire", r.ElementRequire.size());
    row.RequireNotEmpty("RarityRequire", r.RarityRequire.size());
    for (std::size_t i = 0; i < r.SlotHero.size(); ++i)
        if (r.SlotHero[i] < 1 || r.SlotHero[i] > kMaxMissionHeroes)
            row.Error(fmt::format("SlotHero[{}]", i),
                      fmt::format("must be 1 to {}, got {}", kMaxMissionHeroes, r.SlotHero[i]));
    for (std::size_t i = 0; i < r.StarRequire.size(); ++i)
        if (r.StarRequire[i] < kMinHeroStar || r.StarRequire[i] > kMaxHeroStar)
            row.Error(fmt::format("StarRequire[{}]", i),
                      fmt::format("must be a hero star {} to {}, got {}", kMinHeroStar, kMaxHeroStar,
                                  r.StarRequire[i]));
    return r;
}

}  // namespace

std::unique_ptr<ConfigMissionManager> ConfigMissionManager::Load(ConfigObject& root) {
    auto cfg = std::make_unique<ConfigMissionManager>();
    cfg->listReward1 = ReadRewardList(root, "listReward1", true);
    cfg->listReward2 = ReadRewardList(root, "listReward2", true);
    cfg->listReward3 = ReadRewardList(root, "listReward3", true);
    cfg->listRewardRandom = ReadRewardList(root, "listRewardRandom", true);
    cfg->listRequire = root.GetRows("listRequire", ReadRequire);
    // These rows get the same checks one by one, but the list may be absent and takes no part in
    // the draws or in the running sum check.
    cfg->listReward = root.GetRowsOptional("listReward", ReadReward);
    return cfg;
}

void ConfigMissionManager::Validate(ConfigReader& reader) const {
    // Serves twice: it finds repeated stars here and is then the set of known stars for the reward
    // lists below, so this loop has to come first.
    std::set<int> stars;
    for (std::size_t i = 0; i < listRequire.size(); ++i) {
        if (!stars.insert(listRequire[i].MissionStar).second)
            reader.Warning(
                ConfigReader::RowName("", "listRequire", i), "MissionStar",
                fmt::format("a second row for star {}; the first one is used", listRequire[i].MissionStar));
    }
    // Every drawn mission needs its star's requirement row, and its STT
    // (the reminder's key) must be unique.
    std::set<int> ids;
    // One id set covers all four lists, so an STT used in listReward1 may not come back in
    // listRewardRandom either.
    const std::pair<const char*, const std::vector<MissionRewardConfig>*> lists[] = {
        {"listReward1", &listReward1},
        {"listReward2", &listReward2},
        {"listReward3", &listReward3},
        {"listRewardRandom", &listRewardRandom}};
    for (const auto& [name, list] : lists) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const MissionRewardConfig& r = (*list)[i];
            std::string row = ConfigReader::RowName("", name, i);
            if (!stars.count(r.Star))
                reader.Error(row, "Star", fmt::format("no listRequire row has MissionStar {}", r.Star));
            if (!ids.insert(r.STT).second)
                reader.Error(row, "STT", fmt::format("{} is already used by another mission", r.STT));
        }
    }
}

// Types 0, 1 and 2 map to the numbered lists 1, 2 and 3. Any other value, negative ones included,
// falls to the random list, so there is no invalid type. The reference points to a member and
// lives as long as this object.
const std::vector<MissionRewardConfig>& ConfigMissionManager::GetRewardList(int type) const {
    switch (type) {
        case 0:
            return listReward1;
        case 1:
            return listReward2;
        case 2:
            return listReward3;
        default:
            return listRewardRandom;
    }
}

namespace {

// Takes the authored sums rather than adding up Chance again, so a wrong ChanceCalculate would
// directly shift the odds.
std::vector<int> Sums(const std::vector<MissionRewardConfig>& list) {
    std::vector<int> sums;
    sums.reserve(list.size());
    for (const MissionRewardConfig& r : list) sums.push_back(r.ChanceCalculate);
    return sums;
}

}  // namespace

// Null comes back only for an empty list. The pointer refers to the row inside the list and is not
// a copy.
const MissionRewardConfig* ConfigMissionManager::GetMissionReward(int type) const {
    const std::vector<MissionRewardConfig>& list = GetRewardList(type);
    int index = DrawMissionIndex(Sums(list));
    return index < 0 ? nullptr : &list[static_cast<std::size_t>(index)];
}

// Same rule as the random draw, but with the caller's roll, so the result is repeatable. With sums
// 10, 30 and 100, roll 9 gives the first row, roll 10 the second, and a roll of 100 or more the
// last. A negative roll gives the first row whose sum is above it.
const MissionRewardConfig* ConfigMissionManager::GetMissionRewardByRoll(int type, int roll) const {
    const std::vector<MissionRewardConfig>& list = GetRewardList(type);
    if (list.empty()) return nullptr;
    // The empty list has to be ruled out before this point, since the last-row fallback computes
    // size - 1.
    int index = FirstSumAbove(Sums(list), roll);
    return &list[index < 0 ? list.size() - 1 : static_cast<std::size_t>(index)];
}

// The first matching row wins, which is why a repeated star is only a warning in Validate.
const MissionRequireConfig* ConfigMissionManager::GetRequireConfig(int star) const {
    return FindFirstRow(listRequire, [star](const MissionRequireConfig& r) { return r.MissionStar == star; });
}

namespace {

// Each position has the same chance, so repeating a value raises its odds: from 1, 1 and 2, the
// value 1 comes up two times in three.
template <typename T>
T Pick(const std::vector<T>& candidates, T fallback) {
    if (candidates.empty()) return fallback;
    return candidates[engine::Random::Index(candidates.size())];
}

}  // namespace

// The four values are drawn independently, so any combination of the row's candidates can appear.
// Each call draws anew; a caller that needs a mission's requirement to stay the same must keep the
// result. A star without a row gives nullopt.
std::optional<MissionRequire> ConfigMissionManager::GetMissionRequire(int star) const {
    const MissionRequireConfig* cfg = GetRequireConfig(star);
    if (!cfg) return std::nullopt;
    MissionRequire req;
    req.slotHero = Pick(cfg->SlotHero, 1);
    req.starRequire = Pick(cfg->StarRequire, kMinHeroStar);
    req.elementRequire = Pick(cfg->ElementRequire, ELEMENT::NONE);
    req.rarityRequire = Pick(cfg->RarityRequire, RARITY::NONE);
    return req;
}
