#pragma once

#include <cstdint>
#include <vector>

#include "game/config/enums/HERO.h"
#include "game/data/BaseUserData.h"
#include "game/data/Hero.h"

class FormationData;

// The owned heroes and the first-claim flags. Keys
// "HeroesData_<hero>_<field>" per owned hero and "HeroesData_FirstClaimReward".
// A hero is loaded when its level is above 0 and its configuration row is
// a hero (not a novice) that is not disabled; records are never removed.
class HeroesData : public BaseUserData {
  public:
    std::vector<Hero> Heroes;  // in display order once sorted
    int FirstClaimReward = 0;  // bit (code mod 32): that hero's first-claim reward was taken

    HeroesData();

    // The last record of the code; null when not owned.
    Hero* GetHero(HERO codeName);
    const Hero* GetHero(HERO codeName) const;
    // Grants copies at a star: an owned hero gains `count` copies there (never
    // below 0); a new record owns `count` copies (at least one) at that star,
    // and the buffs and hero parameters are recomputed. Saves with upload.
    void AddHero(HERO codeName, int count, int star);
    // Takes `count` spare copies at a star when that many are held (and
    // saves with upload); otherwise changes nothing.
    void RemoveHero(HERO codeName, int star, std::int64_t count);
    // Orders the collection: campaign formation heroes first, then by combat
    // point (stable), rarity and name. The formation is the profile's.
    void CalculateSortPoint();
    // The same with the given campaign formation (none: no hero stands in it).
    void CalculateSortPoint(const FormationData* formation);
    bool CheckFirstClaimReward(HERO hero) const;
    // Sets the hero's first-claim bit and saves with upload.
    void SetFirstRewardClaimed(HERO hero);

    // The codes Load looks at: every hero row that is not a novice and not
    // disabled, in code order.
    static std::vector<HERO> LoadableHeroes();

  protected:
    void Fields(SavedFields& f) override;
};
