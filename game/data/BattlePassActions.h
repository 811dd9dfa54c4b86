#pragma once

#include <functional>
#include <string>

#include "game/data/Reward.h"

class UserProfile;

// The battle pass's claims and purchases, each checked whole and applied in
// one store transaction: a claimed bit and its reward are stored together,
// or neither.
class BattlePassActions {
  public:
    BattlePassActions() = delete;

    enum class Outcome {
        Done,
        NeedLevel,    // the level is not reached yet
        Claimed,      // already claimed
        NeedPremium,  // a premium reward without the premium pass
        NotEnough,    // the gems for a level are missing
        Maxed,        // no level left to buy
        Refused,      // nothing to claim, or the grant was refused
    };
    struct Result {
        Outcome outcome = Outcome::Refused;
        Reward granted;
        bool Ok() const { return outcome == Outcome::Done; }
    };

    // The free / premium reward of a level (from 0), once, when reached.
    static Result ClaimFree(UserProfile& p, int level);
    static Result ClaimPremium(UserProfile& p, int level);
    // One level for the configured gems; the experience stays.
    static Result BuyLevel(UserProfile& p);
    // The premium pass through the store: the purchase of product battlepass
    // starts; only its verified purchase grants the pass, once per order
    // (an order delivered again, or a pass already held, grants nothing).
    // `done` hears whether this purchase granted it.
    static void BuyPremium(UserProfile& p, std::function<void(bool granted)> done);
    // The pass turned premium for a verified order (tests and the store's
    // redelivery reach it too); false for an order already used or a pass
    // already premium.
    static bool GrantPremium(UserProfile& p, const std::string& orderId);

    // The first level whose free reward is unclaimed, or whose premium one
    // is while the pass is premium; the current level when none is.
    static int FocusLevel(const UserProfile& p);
    // Some reached level has a reward to claim (the BattlePass badge).
    static bool HasClaimable(const UserProfile& p);
};
