#pragma once

#include <cstdint>
#include <map>

#include "game/config/enums/HERO.h"
#include "game/config/enums/QUEST_ACTION.h"

class Hero;
class UserProfile;

// Buys levels of one upgrade slot of an owned hero for its element points,
// as one player action: the lock, the cap and the price are checked first,
// then the payment, the slot level, the save of the collection and the
// quest counts reach the store in one transaction.
class HeroUpgradeAction {
  public:
    HeroUpgradeAction() = delete;

    enum class Result {
        Done,
        NotOwned,   // no owned record (a preview, an unknown code) or no tables
        BadCount,   // a count of 0 or less, or a slot outside the set
        Locked,     // the slot is not open at the hero's star
        AtCap,      // the levels would pass the slot cap of the hero's star
        NotEnough,  // element points short
        NotStored,  // the store refused the transaction (memory holds the change)
    };
    struct Outcome {
        Result result = Result::NotOwned;
        std::int64_t paid = 0;  // the element points (also when refused for the price)
        bool Ok() const { return result == Result::Done || result == Result::NotStored; }
    };

    // The state of a slot without buying: open slots, the cap, the level.
    struct Slot {
        bool open = false;
        int level = 0;
        int cap = 0;
    };
    static Slot Look(const Hero& hero, bool set2, int index);
    // The quest counts of buying count levels for a hero of that level,
    // rarity and star.
    static std::map<QUEST_ACTION, int> QuestCounts(const Hero& hero, int count);

    // After the commit OnUpdateHeroParameter is raised with the hero's code.
    static Outcome Apply(UserProfile& profile, HERO hero, bool set2, int index, int count);
};
