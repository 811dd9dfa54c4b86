#pragma once

#include "game/config/enums/HERO.h"
#include "game/data/Reward.h"

class UserProfile;

// Claims the one-time evolve reward of a star (element points of the hero's
// element) for an owned hero that has reached that star, as one player
// action: the grant and the claimed flag reach the store in one transaction.
// A refusal changes nothing.
class EvoRewardClaimAction {
  public:
    EvoRewardClaimAction() = delete;

    enum class Result {
        Done,
        NotOwned,    // no owned record (a preview, an unknown code)
        NotReached,  // the hero's star is below the reward's
        Claimed,     // already paid
        NoReward,    // no row, no element or nothing to pay for the rarity
        NotStored,   // the store refused the transaction (memory holds the change; the next save retries)
    };
    struct Outcome {
        Result result = Result::NotOwned;
        Reward reward;  // what was granted
        bool Ok() const { return result == Result::Done || result == Result::NotStored; }
    };

    // The reward a star pays the hero's rarity; quantity 0 when none.
    static Reward RewardOf(HERO hero, int star);
    static Outcome Apply(UserProfile& profile, HERO hero, int star);
};
