#pragma once

#include "engine/platform/DateTime.h"
#include "game/data/Reward.h"

class UserProfile;

// The recruitment board's actions: the regeneration of free refreshes, the
// free and the watched-ad refresh, a free try and the outright buy of an
// offered hero. A grant and what it changes on the board reach the store
// together; a refusal changes nothing.
class RecruitmentActions {
  public:
    RecruitmentActions() = delete;

    enum class Result {
        Done,
        Failed,     // a try that did not succeed (its try spent)
        NoTries,    // no free try left on the slot
        Recruited,  // the slot's hero was recruited already
        NoSlot,     // no such slot or no configuration for its hero
        NotEnough,  // the price cannot be paid
        NoneLeft,   // no free refresh, or no ad refresh today
        NotStored,  // applied in memory, the store took none of it
    };
    struct Outcome {
        Result result = Result::NoSlot;
        Reward granted;  // the hero granted
        bool Ok() const { return result == Result::Done || result == Result::NotStored; }
    };

    // Free refreshes come back by the whole hours elapsed since NextRefresh
    // (plus one); NextRefresh moves on while the count stays below the
    // maximum. Saves when it changed something.
    static bool Regenerate(UserProfile& profile, const engine::DateTime& now);
    // Spends a free refresh on a new offer (NoneLeft with none).
    static Result FreeRefresh(UserProfile& profile, const engine::DateTime& now);
    // An ad refresh is left today.
    static bool CanAdRefresh(const UserProfile& profile);
    // A watched ad's refresh: counted and a new offer.
    static Result AdRefresh(UserProfile& profile);
    // One free try at the slot's chance (a roll in [0, 100] at most the rate succeeds).
    static Outcome Recruit(UserProfile& profile, int slot);
    // The price charged, then the hero granted; the slot is recruited.
    static Outcome Buy(UserProfile& profile, int slot);
    // The price of a slot's hero as a negative reward (no code name without one).
    static Reward Price(const UserProfile& profile, int slot);
};
