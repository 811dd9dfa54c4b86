#pragma once

#include "game/config/enums/HERO.h"
#include "game/config/enums/SHOP_PACK.h"
#include "game/data/RewardList.h"

class UserProfile;

// Evolves one copy of an owned hero at a star into a copy of the next star
// for further copies, evolve stones and gold, as one player action: the
// payment, the copies, the hero's star, the refund of the left-over copies
// (from star 6 and 7), the legend sale offer and the quest count reach the
// store in one transaction. A refusal changes nothing.
class HeroEvolveAction {
  public:
    HeroEvolveAction() = delete;

    // The highest star that still evolves.
    static constexpr int kMaxEvolveStar = 24;

    enum class Result {
        Done,
        NotOwned,   // no owned record (a preview, an unknown code)
        NoRow,      // no evolve row for the star, a star past the last, or no price for the rarity
        NotEnough,  // copies, stones or gold short
        NotStored,  // the store refused the transaction (memory holds the change; the next save retries)
    };
    struct Outcome {
        Result result = Result::NotOwned;
        int star = 0;                      // the hero's star afterwards
        RewardList refund;                 // granted for the left-over copies; empty for none
        SHOP_PACK sale = SHOP_PACK::NONE;  // the legend sale this evolve started
        bool Ok() const { return result == Result::Done || result == Result::NotStored; }
    };

    // The copy test alone: a copy at star and the copies the star's row spends.
    static bool HasMaterials(UserProfile& profile, HERO hero, int star);
    // After the commit OnUpdateHeroParameter (every hero) and OnUpdateEvoInfo
    // (the hero) are raised.
    static Outcome Apply(UserProfile& profile, HERO hero, int star);
};
