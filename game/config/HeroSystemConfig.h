#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/config/ConfigColor.h"
#include "game/config/ConfigReward.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroDismissConfig.h"
#include "game/config/HeroLevelUpConfig.h"
#include "game/config/HeroSystemRows.h"
#include "game/config/TeamTactic.h"
#include "game/config/enums/ELEMENT.h"
#include "game/config/enums/EVOLVE_LEVEL.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/RARITY.h"
#include "game/config/enums/RARITY_LEVEL.h"
#include "game/config/enums/UPGRADE_TYPE.h"

class ConfigObject;
class ConfigReader;

// Everything fixed about heroes and novices, and the merge tables that
// decide which hero a top-tier novice merge makes. Row lookups answer with
// the LAST matching row and null when there is none.
class HeroSystemConfig {
  public:
    std::vector<int> PlayerLevelCapMaxHero;          // player levels where the main-field hero cap changes
    std::vector<int> MaxHeroByPlayerLevel;           // the cap from the level at the same index
    std::vector<std::int64_t> ResetGemCostByRarity;  // indexed by the RARITY value (COMMON 0 first)
    std::vector<float> UpgradeChannelBonus;          // channel bonus percent by channel level
    std::vector<std::int64_t> UpgradeChannelCost;    // element points of each channel level
    std::int64_t RemoveChannelCost = 0;              // gems to stop a channel
    std::vector<HeroConfig> ListHeroes;
    std::vector<HeroBaseStatConfig> BaseStatCfgs;
    std::vector<HeroLevelUpConfig> LevelUpCfgs;
    std::vector<HeroUpgradeCost> UpgradeCostCfgs;
    std::vector<HeroUpgradeStat> UpgradeStatCfgs;
    std::vector<HeroEvolveConfig> EvolveCfgs;  // star order: position i is star 4 + i
    std::vector<TypeEffect> TypeEffectCfgs;
    std::vector<TeamTactic> TeamTacticCfgs;
    std::vector<HeroDismissConfig> DismissCfgs;
    CombatPointConfig CombatPointCfg;
    std::vector<ConfigColor> ColorByRarity;
    std::vector<ConfigColor> TextColorByRarity;
    std::vector<ConfigColor> HeroBackgroundColorByRarity;
    std::vector<TextGradient> PresetByRarity;
    // Built by CalculateMergeRatio, not authored.
    std::vector<float> MergeRatios10;
    std::vector<HERO> MergeHeroes10;
    std::vector<float> MergeRatios11;
    std::vector<HERO> MergeHeroes11;

    const HeroConfig* GetHeroByName(HERO code) const;
    // Every row of that rarity that is not disabled, in list order.
    std::vector<const HeroConfig*> GetListHeroByRarity(RARITY rarity) const;
    const HeroBaseStatConfig* GetBaseStatByRarityLevel(RARITY_LEVEL level) const;
    const HeroLevelUpConfig* GetLevelUpConfigByRarity(RARITY rarity) const;
    const HeroUpgradeCost* GetUpgradeCostByIndex(int upgradeLevel) const;
    const HeroUpgradeStat* GetUpgradeStatByType(UPGRADE_TYPE type) const;
    const HeroEvolveConfig* GetEvolveConfigByLevel(EVOLVE_LEVEL level) const;
    const HeroDismissConfig* GetDismissCfg(EVOLVE_LEVEL level) const;

    // Entry rarity - 1 of the colour list; white for rarity 0 or below, or
    // when the list is shorter.
    ConfigColor GetColor(int rarity) const;
    ConfigColor GetTextColor(int rarity) const;
    ConfigColor GetBGColor(int rarity) const;

    // Damage percent of `from` against `to`: 100 when either is NONE/NORMAL,
    // the table is empty or has no row for `from`.
    float GetTypeEffectDmg(ELEMENT from, ELEMENT to) const;
    // The qualifying tactic with the most units (the earlier one on a tie);
    // null when none qualifies. `counts`: heroes per element in the formation.
    const TeamTactic* GetTactic(const std::map<ELEMENT, int>& counts) const;
    // Position of the tactic (by identity) in TeamTacticCfgs; 0 when absent.
    int GetTacticIndex(const TeamTactic* tactic) const;
    // The player level that opens formation slot `slot`; 99999 when none does.
    int GetLevelRequireToUnlockFormationSlot(int slot) const;
    // The lowest star that opens upgrade slot `slot` (from 0) of the first /
    // second set; 0 when no star does.
    int GetStarToUnlockUpgrade(int slot) const;
    int GetStarToUnlockUpgrade2(int slot) const;
    // Resources and copies that building one copy of `hero` at `star`
    // consumed (gold, evolve stones, copies at star 4), merged by code name
    // and parameter.
    ConfigRewardList GetEvoResetRefund(HERO hero, int rarity, int star) const;

    // Rebuilds the four merge lists from ListHeroes (start-up); repeated
    // calls give the same lists.
    void CalculateMergeRatio();
    // The hero of merging two NOVICE10 / two NOVICE11; NONE only when the
    // merge list is empty (refused at load).
    HERO GetMergeNovice10Result() const;
    HERO GetMergeExpertResult() const;

    static std::unique_ptr<HeroSystemConfig> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;

  private:
    void AddRefund(ConfigRewardList& out, HERO hero, int rarity, int star, int depth) const;
};
