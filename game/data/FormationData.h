#pragma once

#include <vector>

#include "game/config/enums/HERO.h"
#include "game/data/BaseUserData.h"
#include "game/data/FormationUnit.h"
#include "game/data/NoviceUnit.h"

// Where the player's units stand on the campaign field. Keys
// "FormationData_CampaignNovices", "FormationData_CampaignFormation" (JSON
// lists) and "FormationData_HighestNovice"; each written when it changed.
class FormationData : public BaseUserData {
  public:
    std::vector<NoviceUnit> CampaignNovices;
    std::vector<FormationUnit> CampaignFormation;
    int HighestNovice = 1;  // highest novice tier (HERO code) ever made
    // The campaign formation's combat power last shown; not saved.
    double LastShowCP = 0.0;

    FormationData();

    // Recounts the NOVICE10 and NOVICE11 entries of CampaignNovices.
    void CalculateNoviceNumber();
    // Appends the unit, counts a NOVICE10 or NOVICE11, raises
    // OnNumberNoviceChange. Does not save.
    void AddNovice(NoviceUnit noviceUnit);
    // Both counts to 0 (before the field re-adds its novices).
    void ResetNoviceNumber();
    int GetNovice10() const { return novice10_; }
    int GetNovice11() const { return novice11_; }
    // Some unit of CampaignFormation is that hero.
    bool CheckCampaignFormationContainHero(HERO hero) const;
    // The sum of the units' combat points (their heroes' main stat totals);
    // 0 for a null or empty list.
    static double GetTotalCP(const std::vector<FormationUnit>* formation);
    static double GetTotalCP(const std::vector<FormationUnit>& formation) { return GetTotalCP(&formation); }

  protected:
    void Fields(SavedFields& f) override;

  private:
    int novice10_ = 0;
    int novice11_ = 0;
};
