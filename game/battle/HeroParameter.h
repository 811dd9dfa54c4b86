#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/battle/HeroBaseStat.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroLevelUpConfig.h"
#include "game/config/HeroSystemRows.h"

class Hero;
class HeroSystemConfig;
class TeamTactic;

// The stat model of one configured hero or novice code: seven layers over
// the configuration and the saved state, and their totals. All arithmetic is
// single precision, in the layer order the game has always used (players
// compare the exact combat points). The nine records are made with the
// model and overwritten in place, so a unit holding statAll sees every
// recomputation.
class HeroParameter {
  public:
    HeroParameter();

    HeroBaseStatConfig heroBase;                   // base stats of the code's rarity level
    HeroConfig heroConfig;                         // the code's row
    std::optional<HeroLevelUpConfig> levelUpBase;  // growth of the rarity; none for novices
    int level = 1;
    int star = 4;
    std::vector<int> upgrade;   // levels of the slots of heroConfig.UpgradeList
    std::vector<int> upgrade2;  // levels of the slots of heroConfig.UpgradeList2

    std::shared_ptr<HeroBaseStat> statBase, statUpgrade, statUpgrade2, statBuffTeam, statTeamTatic,
        statCommander, statChannel;
    std::shared_ptr<HeroBaseStat> statAll;             // the main total, fought with on the main field
    std::shared_ptr<HeroBaseStat> statAllElementMode;  // the element-mode total

    // Stores the arguments and computes every layer that applies to the code
    // (novices: base, team buff, commander) and the main total.
    void Init(const HeroBaseStatConfig& base, const HeroConfig& config, int level, int star,
              std::vector<int> upgrade, std::vector<int> upgrade2);
    // From the owned record: level, star, both upgrade sets, then every layer
    // and the main total. Nothing when the code is not owned.
    void Refresh();
    // The channel layer and the main total; nothing when not owned.
    void RefreshChannel();

    void GetStatBase();
    void GetStatBuffTeam();
    void GetStatTeamTatic();
    void GetStatUpgrade();
    void GetStatUpgrade2();
    void GetStatCommander();
    void GetStatChannel();
    void GetStatAll();
    // The training total, a new record made afresh (the training tactic in
    // place of the campaign one, no channel).
    std::shared_ptr<HeroBaseStat> statAllTraining() const;
    // Recomputes statAllElementMode (heroes only).
    void GetStatElementMode();

    // The owned record of the code, looked up afresh; null when not owned.
    const Hero* data() const;

  private:
    // The upgrade rows of both sets' slots, resolved against `rowsOf_`.
    const std::vector<const HeroUpgradeStat*>& UpgradeRows(bool second);
    std::shared_ptr<const HeroSystemConfig> rowsOf_;
    std::vector<const HeroUpgradeStat*> rows1_, rows2_;

    // Adds a tactic's values to `layer` (percent of base for ATK, DEF, HP).
    void AddTactic(HeroBaseStat& layer, const TeamTactic* tactic) const;
};
