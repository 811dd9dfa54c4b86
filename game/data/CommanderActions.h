#pragma once

#include <vector>

#include "game/config/enums/COMMANDER.h"

class Commander;
class CommanderSystem;
class UserProfile;

// The commander's paid actions: a level-up press for star points (a drawn
// share of experience), a limit break for super star points (passes a gated
// level) and a redistribution for gems (a new spread of the extra stat).
// Each pays and saves in one transaction; a refusal changes nothing. After a
// change OnUpdateHeroParameter (every hero) is raised.
class CommanderActions {
  public:
    CommanderActions() = delete;

    enum class Result {
        Done,
        NotEnough,  // the price cannot be paid
        Refused,    // nothing to do here (a break is due, no break, no extra stat)
        NotStored,  // applied in memory, the store took none of it (the next save retries)
    };
    struct LevelUp {
        Result result = Result::Refused;
        int factor = -1;  // the drawn factor's position
        int gain = 0;     // experience added
        int levels = 0;   // levels gained
        bool Ok() const { return result == Result::Done || result == Result::NotStored; }
    };
    struct Break {
        Result result = Result::Refused;
        // A first break onto an extra stat with no spread yet pays for one at once.
        bool redistributed = false;
        Result redistribution = Result::Refused;
        bool Ok() const { return result == Result::Done || result == Result::NotStored; }
    };

    // The factor position a roll r in [0, last running sum] gives: scanning
    // from the second-to-last sum down, the first sum below r gives the
    // position after it; none gives 0.
    static int FactorByRoll(const std::vector<float>& sums, float r);
    // A new spread of the ten tenths over the stats the level gives (in stat order).
    static std::vector<int> GetListExtraPercent(const CommanderSystem& cfg, int level);

    // The commander in use, its level-up carried over the needs; it stops
    // at a gated level, keeping the rest as experience.
    static LevelUp LevelUpCurrent(UserProfile& profile);
    static Break LimitBreakCurrent(UserProfile& profile);
    static Result RedistributeCurrent(UserProfile& profile);
    // Makes an owned commander the one in use; saves.
    static bool ChangeCommander(UserProfile& profile, COMMANDER code);

  private:
    static Result Redistribute(UserProfile& profile, Commander& data, const CommanderSystem& cfg);
};
