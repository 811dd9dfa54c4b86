#pragma once

#include <vector>

#include "game/config/enums/ACADEMY_RESEARCH.h"
#include "game/config/enums/ACADEMY_TYPE.h"
#include "game/data/AcademyResearch.h"
#include "game/data/BaseUserData.h"

// The academy's level and experience and the level of every research. Keys
// "AcademyData_Level", "AcademyData_Exp" and "AcademyData_<research>".
class AcademyData : public BaseUserData {
  public:
    int Level = 1;
    int Exp = 0;  // toward the next level
    // After loading: one record per research code 1 to 12, in code order.
    std::vector<AcademyResearch> ListResearch;

    AcademyData();

    // The last record of the code; null when there is none.
    AcademyResearch* GetResearch(ACADEMY_RESEARCH codeName);
    // The records whose configured research type is `type`, in list order.
    std::vector<AcademyResearch*> GetListByType(ACADEMY_TYPE type);

  protected:
    void Fields(SavedFields& f) override;
};
