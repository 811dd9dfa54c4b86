#pragma once

#include "game/config/enums/ACADEMY_RESEARCH.h"

class AcademyResearchConfig;
class SavedFields;

// The level of one academy research (0 = not researched). Key
// "AcademyData_<research>".
class AcademyResearch {
  public:
    ACADEMY_RESEARCH CodeName = ACADEMY_RESEARCH::NONE;
    int Level = 0;

    AcademyResearch() = default;
    AcademyResearch(ACADEMY_RESEARCH codeName, int level) : CodeName(codeName), Level(level) {}

    // The research's configuration row, looked up on every call; null when
    // there is none.
    const AcademyResearchConfig* GetConfig() const;

    // The level under the research's own key.
    void Fields(SavedFields& f);

    friend bool operator==(const AcademyResearch&, const AcademyResearch&) = default;
};
