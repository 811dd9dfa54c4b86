#pragma once

#include "game/config/enums/ACADEMY_RESEARCH.h"

class UserProfile;

// One research level for academy coins: the coins also count as academy
// experience, which carries over the academy levels' needs. The payment and
// the academy reach the store together; a refusal changes nothing. After a
// change OnLevelUpAcademy is raised and the production values recomputed.
class AcademyUpgradeAction {
  public:
    AcademyUpgradeAction() = delete;

    enum class Result {
        Done,
        NoResearch,  // no record or no configuration row
        AtMax,       // the research's highest level
        Locked,      // the next level needs a higher academy level
        NotEnough,   // too few coins
        NotStored,   // applied in memory, the store took none of it
    };
    struct Outcome {
        Result result = Result::NoResearch;
        int level = 0;          // the research's level afterwards
        int academyLevels = 0;  // academy levels gained
        bool Ok() const { return result == Result::Done || result == Result::NotStored; }
    };

    static Outcome Upgrade(UserProfile& profile, ACADEMY_RESEARCH code);
};
