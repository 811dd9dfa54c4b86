/*
 * Loads the recruitment board and its hero rows, and supplies the weights and rows used to draw
 * and price heroes. Load checks each hero row by itself; Validate then checks the board's own
 * numbers and whether the list holds enough different heroes to fill one refresh. Weights are
 * exposed by position and rows by hero, so a hero should appear once.
 */
#include "game/config/RecruitmentSystem.h"

#include <fmt/format.h>

#include <map>

#include "game/config/ConfigLookup.h"
#include "game/config/ConfigReader.h"
#include "game/config/enums/RESOURCE.h"

// Entry i belongs to ListConfigs[i], so a position found in the sums is also a row position.
// Ratios 2, 0, 3 give 2, 2, 5: a hero with Ratio 0 adds no width.
std::vector<float> RecruitmentSystem::GetChanceList() const {
    std::vector<float> ratios;
    ratios.reserve(ListConfigs.size());
    for (const RecruitmentConfig& c : ListConfigs) ratios.push_back(c.Ratio);
    return RunningSums(ratios);
}

const RecruitmentConfig* RecruitmentSystem::GetRecruitmentCfg(HERO hero) const {
    return FindFirstRow(ListConfigs, [hero](const RecruitmentConfig& c) { return c.HeroCodeName == hero; });
}

std::unique_ptr<RecruitmentSystem> RecruitmentSystem::Load(ConfigObject& root) {
    auto t = std::make_unique<RecruitmentSystem>();
    root.Field("RecruitmentSlot", t->RecruitmentSlot);
    root.Field("FreeCountPerSlot", t->FreeCountPerSlot);
    root.Field("RefreshTime", t->RefreshTime);
    root.Field("MaxRefreshCount", t->MaxRefreshCount);
    root.Field("MaxAdsPerDay", t->MaxAdsPerDay);
    t->ListConfigs = root.GetRows("ListConfigs", [](ConfigObject& row) {
        RecruitmentConfig c;
        row.Field("HeroCodeName", c.HeroCodeName);
        row.Field("Ratio", c.Ratio);
        row.Field("Price", c.Price);
        row.Field("ResourceNeed", c.ResourceNeed);
        row.Field("RecruitRate", c.RecruitRate);
        // Only heroes are recruited; novices come from the ship.
        if (static_cast<int>(c.HeroCodeName) <= static_cast<int>(HERO::NOVICE11) ||
            c.HeroCodeName == HERO::TOTAL)
            row.Error("HeroCodeName", "must name a hero (LISA .. TUYU)");
        // A Ratio of 0 is allowed. The hero keeps its row for GetRecruitmentCfg, but Validate does
        // not count it as drawable.
        if (c.Ratio < 0) row.Error("Ratio", "must not be negative");
        if (c.Price <= 0) row.Error("Price", "must be above 0");
        // Used only for the check; the config keeps the text. The parsed value's name must equal
        // that text, so a spelling that parses without being the exact member name is still
        // refused.
        RESOURCE resource = RESOURCE::NONE;
        if (row.Has("ResourceNeed") &&
            (!EnumTryParse(c.ResourceNeed, resource) || resource == RESOURCE::NONE ||
             resource == RESOURCE::TOTAL || EnumName(resource) != c.ResourceNeed))
            row.Error("ResourceNeed", "\"" + c.ResourceNeed + "\" is not a RESOURCE member name");
        if (c.RecruitRate < 0 || c.RecruitRate > 100)
            row.Error("RecruitRate", "is a percent chance, 0 to 100");
        return c;
    });
    return t;
}

void RecruitmentSystem::Validate(ConfigReader& reader) const {
    if (RecruitmentSlot <= 0) reader.Error("", "RecruitmentSlot", "must be above 0");
    if (FreeCountPerSlot < 0) reader.Error("", "FreeCountPerSlot", "must not be negative");
    if (RefreshTime <= 0) reader.Error("", "RefreshTime", "must be above 0 minutes");
    if (MaxRefreshCount < 0) reader.Error("", "MaxRefreshCount", "must not be negative");
    if (MaxAdsPerDay < 0) reader.Error("", "MaxAdsPerDay", "must not be negative");
    // A refresh draws RecruitmentSlot distinct heroes and redraws until it
    // finds a new one, so fewer drawable heroes would never end.
    std::map<HERO, std::size_t> seen;
    // Counts different heroes with a Ratio above 0. With RecruitmentSlot 3 and Ratios 5, 0, 2 the
    // count is 2, and the list is reported as too short.
    int drawable = 0;
    for (std::size_t i = 0; i < ListConfigs.size(); ++i) {
        const RecruitmentConfig& c = ListConfigs[i];
        // For a repeated hero, emplace keeps the old entry and returns it, so it->second is the
        // position of the first row, which the message names.
        auto [it, fresh] = seen.emplace(c.HeroCodeName, i);
        if (!fresh) {
            reader.Error(ConfigReader::RowName("", "ListConfigs", i), "HeroCodeName",
                         fmt::format("{} already has row {}; GetRecruitmentCfg never reads this one",
                                     EnumName(c.HeroCodeName), it->second));
            // Skips the count below: a hero listed twice still fills only one slot, and counting
            // it again could hide a list that is too short.
            continue;
        }
        if (c.Ratio > 0) ++drawable;
    }
    if (drawable < RecruitmentSlot)
        reader.Error(
            "", "ListConfigs",
            fmt::format("needs at least RecruitmentSlot ({}) different heroes with a Ratio above 0; has {}",
                        RecruitmentSlot, drawable));
}
