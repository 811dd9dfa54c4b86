#pragma once

#include "game/config/enums/HERO.h"
#include "game/data/HeroCosts.h"

class UserProfile;

// Levels an owned hero up by a count of levels for their gold and mojo, as
// one player action: everything is checked first, then the payment, the
// level, the save of the collection and the quest count reach the store in
// one transaction. A refusal changes nothing.
class HeroLevelUpAction {
  public:
    HeroLevelUpAction() = delete;

    enum class Result {
        Done,
        NotOwned,   // no owned record (a preview, an unknown code) or no tables
        BadCount,   // a count of 0 or less
        AtCap,      // the levels would pass the cap of the hero's star
        NotEnough,  // gold or mojo short
        NotStored,  // the store refused the transaction (memory holds the change; the next save retries)
    };
    struct Outcome {
        Result result = Result::NotOwned;
        int levels = 0;             // levels gained
        HeroCosts::LevelCost paid;  // what the levels cost (also when refused for the price)
        bool Ok() const { return result == Result::Done || result == Result::NotStored; }
    };

    // After the commit OnUpdateHeroParameter is raised with the hero's code.
    static Outcome Apply(UserProfile& profile, HERO hero, int count);
};
