#pragma once

#include "game/data/Reward.h"

// What a timed-feature action (missions, drone search) did, for the view to
// show after the store commit.
enum class TimedOutcome {
    Done,
    NotEnoughCurrency,  // the cost cannot be paid; `missing` names what
    NotEnoughHeroes,    // the team does not fill the mission
    NoAdsLeft,          // today's reducing ads are used up
    FullSlots,          // every unlocked drone slot is busy
    NotFinished,        // the wait is not over (a stale or doubled tap)
    Running,            // a running mission cannot be locked
    Gone,               // the record changed or left since the view took it
    Refused,            // the player model refused the grant; nothing changed
    NothingToDo,        // nothing to refresh, no slot left to buy
    NoConfig,           // no configuration row; nothing changed
    StoreFailed,        // the store refused the commit
};

struct TimedResult {
    TimedOutcome outcome = TimedOutcome::Done;
    Reward granted;       // what a collect or claim granted
    std::string missing;  // the code name of the missing currency
    int slot = -1;        // the drone slot a search started in

    bool Ok() const { return outcome == TimedOutcome::Done; }
};
