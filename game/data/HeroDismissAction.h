#pragma once

#include "game/config/enums/HERO.h"
#include "game/data/RewardList.h"

class HeroSystemConfig;
class UserProfile;

// Turns picked spare copies of owned heroes into their refund, as one player
// action: the copies leave and the refund arrives in one store transaction,
// so a kill in between keeps both or neither.
class HeroDismissAction {
  public:
    HeroDismissAction() = delete;

    enum class Result {
        Done,
        Nothing,    // no entry with a quantity above 0
        NotHeld,    // some picked copy is no longer held at its star
        OwnCopy,    // the picks would leave a hero no copy at its own star
        NotStored,  // the store refused the transaction (memory holds the change)
    };
    struct Outcome {
        Result result = Result::Nothing;
        RewardList refund;
        bool Ok() const { return result == Result::Done || result == Result::NotStored; }
    };

    // The refund of one copy of a hero at a star (HeroDismissConfig of the
    // star and the hero's rarity); empty without a record.
    static RewardList CopyRefund(const HeroSystemConfig& cfg, HERO hero, int star, bool remove = false);
    // picks: one hero entry per hero and star (quantity copies, Param the star).
    // The refund is worked out here from the picks, never taken from the caller.
    static Outcome Apply(UserProfile& profile, const RewardList& picks);
};
