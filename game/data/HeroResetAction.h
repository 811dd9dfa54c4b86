#pragma once

#include <cstdint>

#include "game/config/enums/HERO.h"
#include "game/data/RewardList.h"

class Hero;
class UserProfile;

// Returns an owned hero to star 4, level 1 and no upgrades for gems, and
// gives back what its growth cost, as one player action. Everything is
// worked out again from the saved record when the player confirms, so a
// second confirmation after a reset finds nothing to reset and pays nothing.
class HeroResetAction {
  public:
    HeroResetAction() = delete;

    enum class Result {
        Done,
        NotAllowed,  // not owned, a preview, channelled or channelling, or nothing to reset
        NotEnough,   // gems short
        NotStored,   // the store refused the transaction (memory holds the change)
    };
    struct Outcome {
        Result result = Result::NotAllowed;
        RewardList refund;      // what was (or would be) given back
        std::int64_t gems = 0;  // the price
        bool Ok() const { return result == Result::Done || result == Result::NotStored; }
    };

    // The price in gems: ResetGemCostByRarity at the rarity's own value; 0 without an entry.
    static std::int64_t Price(const Hero& hero);
    // What the popup shows: the refund and the price, nothing applied.
    static Outcome Preview(const Hero& hero);
    // After the commit OnUpdateHeroParameter and OnUpdateEvoInfo are raised with the code.
    static Outcome Apply(UserProfile& profile, HERO hero);
};
