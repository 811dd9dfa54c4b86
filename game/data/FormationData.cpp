/*
 * Holds the campaign lists and two running counts of novices derived from one of them. The counts
 * are not among the saved fields, so they have to be rebuilt with CalculateNoviceNumber once
 * CampaignNovices has been filled by anything other than AddNovice. The lists are public, and
 * editing them directly leaves the counts as they were.
 */
#include "game/data/FormationData.h"

#include <algorithm>

#include "game/core/EventGlobalManager.h"
#include "game/core/TypeName.h"
#include "game/data/SavedFields.h"
#include "game/data/UserDataLinks.h"

FormationData::FormationData() : BaseUserData(DATA_KEY::FORMATION_DATA, ::TypeName<FormationData>()) {}

void FormationData::Fields(SavedFields& f) {
    // The field code changes the lists in place; their shadows are the
    // stored texts, so such a change is still seen.
    f.Field("CampaignNovices", CampaignNovices, {});
    f.Field("CampaignFormation", CampaignFormation, {});
    f.Field("HighestNovice", HighestNovice, 1);
}

void FormationData::CalculateNoviceNumber() {
    novice10_ =
        static_cast<int>(std::count_if(CampaignNovices.begin(), CampaignNovices.end(),
                                       [](const NoviceUnit& u) { return u.CodeName == HERO::NOVICE10; }));
    novice11_ =
        static_cast<int>(std::count_if(CampaignNovices.begin(), CampaignNovices.end(),
                                       [](const NoviceUnit& u) { return u.CodeName == HERO::NOVICE11; }));
}

void FormationData::AddNovice(NoviceUnit noviceUnit) {
    if (noviceUnit.CodeName == HERO::NOVICE11) ++novice11_;
    if (noviceUnit.CodeName == HERO::NOVICE10) ++novice10_;
    CampaignNovices.push_back(noviceUnit);
    // Raised after the list and the counts have changed, so a listener reads the new totals. It is
    // raised for every added unit, not just the two counted codes.
    if (auto* hub = EventGlobalManager::Instance()) hub->OnNumberNoviceChange.Raise();
}

// CampaignNovices keeps its entries, so list and counts disagree until the units are added anew or
// recounted.
void FormationData::ResetNoviceNumber() {
    novice10_ = 0;
    novice11_ = 0;
}

bool FormationData::CheckCampaignFormationContainHero(HERO hero) const {
    return std::any_of(CampaignFormation.begin(), CampaignFormation.end(),
                       [hero](const FormationUnit& u) { return u.CodeName == hero; });
}

double FormationData::GetTotalCP(const std::vector<FormationUnit>* formation) {
    // A combat point source that is not set gives 0 as well, so 0 does not prove the formation is
    // empty.
    if (!formation || !UserDataLinks::HeroCombatPoint) return 0.0;
    double total = 0.0;
    for (const FormationUnit& unit : *formation) total += UserDataLinks::HeroCombatPoint(unit.CodeName);
    return total;
}
