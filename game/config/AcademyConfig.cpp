/*
 * Builds the academy table from its JSON root, checks it and answers lookups by research, by tab
 * and by level. Load hands each research row to AcademyResearchConfig::Read, which judges that row
 * alone. Validate then covers what only the whole table can show: two rows for one code, or a code
 * with no row.
 */
#include "game/config/AcademyConfig.h"

#include <fmt/format.h>

#include <map>

#include "game/config/ConfigLookup.h"
#include "game/config/ConfigReader.h"

const AcademyResearchConfig* AcademyConfig::GetResearchConfig(ACADEMY_RESEARCH code) const {
    return FindFirstRow(Researches, [code](const AcademyResearchConfig& r) { return r.CodeName == code; });
}

// The pointers lead into Researches, so they hold only while this config lives and that vector is
// not changed.
std::vector<const AcademyResearchConfig*> AcademyConfig::GetListByType(ACADEMY_TYPE type) const {
    std::vector<const AcademyResearchConfig*> out;
    for (const AcademyResearchConfig& r : Researches)
        if (r.ResearchType == type) out.push_back(&r);
    return out;
}

int AcademyConfig::GetExpNeed(int level) const {
    return ValueAtLevel(LevelExp, level, kConfigRequirementFallback);
}

std::unique_ptr<AcademyConfig> AcademyConfig::Load(ConfigObject& root) {
    auto t = std::make_unique<AcademyConfig>();
    root.Field("LevelExp", t->LevelExp);
    t->Researches = root.GetRows("Researches", AcademyResearchConfig::Read);
    root.Field("ExpPerCombine", t->ExpPerCombine, 0);
    return t;
}

void AcademyConfig::Validate(ConfigReader& reader) const {
    if (LevelExp.empty()) reader.Error("", "LevelExp", "must not be empty");
    for (std::size_t i = 0; i < LevelExp.size(); ++i)
        if (LevelExp[i] < 0) reader.Error("", fmt::format("LevelExp[{}]", i), "must not be negative");
    // Every research of the academy has its row; a second row of a code is
    // never read (the first one wins).
    std::map<ACADEMY_RESEARCH, std::size_t> seen;
    for (std::size_t i = 0; i < Researches.size(); ++i) {
        // emplace leaves an existing entry alone, so the map keeps the first row of a code: with
        // the same code in rows 2 and 5, row 5 is reported and names row 2.
        auto [it, fresh] = seen.emplace(Researches[i].CodeName, i);
        if (!fresh)
            reader.Error(ConfigReader::RowName("", "Researches", i), "CodeName",
                         fmt::format("{} already has row {}; this row is never read",
                                     EnumName(Researches[i].CodeName), it->second));
    }
    for (ACADEMY_RESEARCH code : EnumValuesBeforeTotal<ACADEMY_RESEARCH>())
        if (!seen.count(code))
            reader.Error("", "Researches", "has no row for " + std::string(EnumName(code)));
}
