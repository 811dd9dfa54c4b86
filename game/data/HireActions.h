#pragma once

#include <vector>

#include "engine/platform/DateTime.h"
#include "game/data/Hire.h"

class HeroSystemConfig;
class HireConfig;
class UserProfile;

// The weekly hire board's actions: the board of a new weekly period, the
// negotiation (tickets for a drawn score), the switch to another candidate
// and the hire. What a hire grants and what it changes on the board reach
// the store together; a refusal changes nothing.
class HireActions {
  public:
    HireActions() = delete;

    static constexpr int kPeriodDays = 7;
    static constexpr int kNoSlot = -1;

    enum class Result {
        Marked,     // the first press on a slot: it is now under negotiation, nothing spent
        Scored,     // a ticket spent, the score raised
        Switch,     // another slot is under negotiation: ask before switching
        NotEnough,  // no ticket
        Refused,    // no such slot, no hires left, or the score is full already
        Done,       // hired
        NotStored,  // applied in memory, the store took none of it
    };
    struct Negotiation {
        Result result = Result::Refused;
        int multiplier = -1;  // the drawn multiplier's position
        int add = 0;          // score added
        int before = 0;       // the score before the press
    };

    // The board is missing, empty, or 7 days or more passed since its
    // period began (now in UTC).
    static bool NeedsRebuild(const UserProfile& profile, const engine::DateTime& utcNow);
    // Four distinct legendary heroes, three distinct epic ones and the top novice.
    static std::vector<Hire> NewBoard(const HireConfig& cfg, const HeroSystemConfig& heroes);
    // A new board for the current weekly period replaces the part; saves.
    static void Rebuild(UserProfile& profile);
    // The multiplier a roll r in [0, last sum] gives: the first running sum
    // above r, else the last.
    static int MultiplierByRoll(const std::vector<float>& sums, float r);

    static Negotiation Negotiate(UserProfile& profile, int slot);
    // The viewed slot replaces the one under negotiation; its score is lost.
    static bool ChangeNegotiate(UserProfile& profile, int slot);
    // The slot under negotiation with a full score and a hire left: its hero granted.
    static Result HireSelected(UserProfile& profile);
};
