#pragma once

#include <vector>

#include "engine/platform/DateTime.h"
#include "game/config/enums/ELEMENT.h"
#include "game/config/enums/ZONE.h"
#include "game/data/BaseUserData.h"
#include "game/data/ZoneData.h"

// The campaign's progress: one ZoneData per zone, the zone the player is in,
// the highest stage over all zones, zone-unlock claims, the alphabet event
// and the ranking season. Keys "CampaignData_<zone>_<field>" and
// "CampaignData_<field>".
class CampaignData : public BaseUserData {
  public:
    static constexpr int kAlphabetLetters = 7;

    std::vector<ZoneData> ListZone;  // the four zones in code order, built at load
    int CountClaimRewardZone = 0;    // 0-based index of the last zone whose unlock reward was granted
    ZONE CurrentZone = ZONE::THUNDER;
    int HighestStageAllZone = 1;
    std::vector<bool> AlphabetCharacterIndexes = std::vector<bool>(kAlphabetLetters, false);
    int AlphabetClaimedCount = 0;
    engine::DateTime TimeEndRanking;  // UTC end of the ranking season joined
    int MaxStageRanking = 0;
    bool isNeedUpdate = true;  // sent with the ranking report as NeedUpdate

    CampaignData();

    // Reads every zone and field; raises OnCurrentStageChange and
    // OnMaxStageChange once per zone.
    void Load() override;

    // (HighestStageAllZone - 1) / 10 + 1: stages 1-10 are level 1.
    int PlayerLevel() const;
    // CurrentZone as an element when it is 1 to 4; NONE otherwise.
    ELEMENT GetElementByZone() const;
    // The last zone record of CurrentZone; null when there is none.
    ZoneData* GetCurrentZone();
    // The last zone record of that code; null when there is none.
    ZoneData* GetZoneByCodeName(ZONE zone);

  protected:
    void Fields(SavedFields& f) override;
};
