/*
 * Describes which academy values are saved and finds research records by code or by configured
 * type.
 */
#include "game/data/AcademyData.h"

#include "game/config/AcademyResearchConfig.h"
#include "game/core/TypeName.h"
#include "game/data/SavedFields.h"

// The class name is passed as text, so renaming the class changes what the base receives.
AcademyData::AcademyData() : BaseUserData(DATA_KEY::ACADEMY_DATA, ::TypeName<AcademyData>()) {}

void AcademyData::Fields(SavedFields& f) {
    f.Records(ListResearch, &AcademyResearch::CodeName, EnumValuesBeforeTotal<ACADEMY_RESEARCH>());
    f.Field("Level", Level, 1);
    f.Field("Exp", Exp, 0);
}

AcademyResearch* AcademyData::GetResearch(ACADEMY_RESEARCH codeName) {
    // Walks from the back so that the last of duplicate codes wins. The pointer refers into
    // ListResearch and dangles once the list reallocates.
    for (auto it = ListResearch.rbegin(); it != ListResearch.rend(); ++it)
        if (it->CodeName == codeName) return &*it;
    return nullptr;
}

std::vector<AcademyResearch*> AcademyData::GetListByType(ACADEMY_TYPE type) {
    std::vector<AcademyResearch*> out;
    for (AcademyResearch& research : ListResearch) {
        const AcademyResearchConfig* cfg = research.GetConfig();
        // Records without a configuration row are left out.
        if (cfg && cfg->ResearchType == type) out.push_back(&research);
    }
    return out;
}
