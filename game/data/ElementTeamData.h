#pragma once

#include <map>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/config/enums/ZONE.h"
#include "game/data/BaseUserData.h"
#include "game/data/FormationUnit.h"

// The element boss mode: one team, the unlocked stage and the x2 reward
// flags per element zone, and the day's fights. Keys
// "ElementTeamData_ElementFormation_<zone>" (JSON),
// "ElementTeamData_StageUnlock_<zone>", "ElementTeamData_X2Reward_<zone>"
// (JSON) for THUNDER, WOOD, FIRE and WATER, and "ElementTeamData_countBuy",
// "_countFight", "_timeLastFight".
class ElementTeamData : public BaseUserData {
  public:
    static constexpr int kFightsPerDay = 3;

    std::map<ZONE, std::vector<FormationUnit>> ElementFormation;
    std::map<ZONE, int> StageUnlock;
    std::map<ZONE, std::vector<bool>> X2Reward;  // per stage: the x2 reward is active
    int countBuy = 0;                            // extra fights bought today
    int countFight = kFightsPerDay;              // fights left today
    engine::DateTime timeLastFight;              // time of the last fight (local)

    // Empty maps; loading fills all four zones.
    ElementTeamData();

    // The zone team's combat power in the element mode; 0 for no team or an
    // empty one.
    double GetTotalCP(ZONE zone) const;
    // Rolls the x2 flags again for each of the zones. Does not save.
    void RefreshX2Reward(const std::vector<ZONE>& zones);
    // Some zone has no x2 flags.
    bool HasEmptyX2Reward() const;
    // Rolls the x2 flags of every zone that has none. Does not save.
    void RollEmptyX2Reward();
    // A new list of x2 flags, one per element stage, each true with a
    // chance of 1 in 10.
    static std::vector<bool> GetX2RewardElementMode(ZONE zone);

    // THUNDER, WOOD, FIRE, WATER.
    static std::vector<ZONE> Zones();

  protected:
    void Fields(SavedFields& f) override;
};
