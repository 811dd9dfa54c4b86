#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/enums/EVOLVE_LEVEL.h"
#include "game/config/enums/HERO.h"

class HeroConfig;
class HeroParameter;
class HeroSystemConfig;
class SavedFields;

// The saved record of one owned hero. Hero management changes the fields
// directly and then saves the collection (HeroesData).
class Hero {
  public:
    HERO CodeName = HERO::NONE;
    int Level = 1;                   // from 1
    std::vector<int> UpgradeLevel;   // the ten slots of upgrade set 1
    std::vector<int> Upgrade2Level;  // the ten slots of upgrade set 2
    int Star = 4;                    // an EVOLVE_LEVEL value (STAR4 4 .. SUPER_EVO6_3 25)
    std::vector<HERO> ListChannel;   // the two channel slots; NONE is empty
    std::vector<int> ListChannelLevel;
    bool IsChanneledByOther = false;
    bool InfoChecked = false;        // the detail was opened since the hero was obtained
    std::vector<int> Materials;      // copies per star: entry i counts star 4 + i, own copy included
    std::vector<int> EvolveRewards;  // per star 4..7: 0 while that evolve reward is unclaimed
    int SortPoint = 0;               // display order key, not saved
    bool IsFake = false;             // made up to show an unowned hero, never saved

    // Ten 0, the empty upgrade set.
    static std::vector<int> EmptyUpgrades();

    Hero() = default;
    explicit Hero(HERO code) : CodeName(code) {}

    // Logs once per hero and list that a per-star or per-rarity list has no
    // entry at index (the lookups then take the last entry, or none below 0).
    static void WarnOutside(HERO code, std::string_view list, long long index, std::size_t size);

    // The hero's configuration row (cached on first use); null when there is none.
    const HeroConfig* GetConfig() const;
    // The hero's stat model (HeroParameterManager::GetHeroParameterByID); null
    // while the keeper is not up.
    HeroParameter* GetStat() const;
    EVOLVE_LEVEL EvolveLevel() const { return static_cast<EVOLVE_LEVEL>(Star); }
    // Some channel slot holds a hero (never for a fake record).
    bool HasChanneling() const;
    // Some star 4 + j with an unclaimed evolve reward has been reached.
    bool CanGetEvoReward() const;
    // From star 7 on, every reachable evolve reward is claimed.
    bool EvolveCompleted() const;
    // Upgrade set 2 is open at this star.
    bool IsSuper() const;
    // A working copy: the same code, level, star, upgrade sets, materials and
    // channels; no evolve rewards, both flags false, SortPoint 0, not fake.
    Hero Clone() const;
    // Something can be reset: not fake, not channelled into another, no
    // channel, and a level above 1, a star above 4 or some upgrade above 0.
    bool CanReset() const;
    // The squad buff at this star; 0 without a team buff; past the list its last value.
    float GetTeamBuffValue() const;
    int GetTotalUpgradeLevel() const;
    int GetTotalUpgrade2Level() const;
    // The level cap at this star for the hero's rarity (past the list its
    // last entry); 0 without configuration or for a rarity below RARE.
    int GetCurrentMaxLevel() const;
    // Copies held at a star; 0 beyond the list.
    int GetMaterialCountByStar(int star) const;
    // The team-buff text at this star.
    std::string GetBuffString() const;
    // A spare copy is held at some star.
    bool CanEvolve() const;

    // "<code>_Level" .. "<code>_EvolveRewards", in the order of the saved keys.
    void Fields(SavedFields& f);

  private:
    // The row and the table it belongs to: a replaced table is looked up again.
    mutable const HeroConfig* config_ = nullptr;
    mutable std::weak_ptr<const HeroSystemConfig> configTable_;
};
