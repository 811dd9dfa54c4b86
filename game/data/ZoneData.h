#pragma once

#include "game/config/enums/ZONE.h"

class SavedFields;

// The campaign progress in one zone. Keys "CampaignData_<zone>_CurrentStage",
// "_CurrentMaxStage" and "_MaxStage".
class ZoneData {
  public:
    ZONE CodeName = ZONE::NONE;
    int MaxStage = 1;  // the zone's record, the best stage ever reached in it

    ZoneData() = default;
    explicit ZoneData(ZONE codeName) : CodeName(codeName) {}

    // The stage being played; setting it raises OnCurrentStageChange.
    int CurrentStage() const { return currentStage_; }
    void SetCurrentStage(int value);
    // The highest stage since the run last went back; setting it raises OnMaxStageChange.
    int CurrentMaxStage() const { return currentMaxStage_; }
    void SetCurrentMaxStage(int value);

    // "<zone>_CurrentStage", "_CurrentMaxStage", "_MaxStage". Loading sets
    // the values without raising; the campaign record raises once loaded.
    void Fields(SavedFields& f);

    friend bool operator==(const ZoneData&, const ZoneData&) = default;

  private:
    int currentStage_ = 1;
    int currentMaxStage_ = 1;
};
