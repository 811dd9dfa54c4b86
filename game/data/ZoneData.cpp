/*
 * Keeps a zone's stage numbers and announces their changes: the setters store first, so a listener
 * reads the new value, and they raise even when it is unchanged.
 */
#include "game/data/ZoneData.h"

#include "game/core/EventGlobalManager.h"
#include "game/data/SavedFields.h"

void ZoneData::SetCurrentStage(int value) {
    currentStage_ = value;
    if (auto* hub = EventGlobalManager::Instance()) hub->OnCurrentStageChange.Raise();
}

void ZoneData::SetCurrentMaxStage(int value) {
    currentMaxStage_ = value;
    if (auto* hub = EventGlobalManager::Instance()) hub->OnMaxStageChange.Raise();
}

void ZoneData::Fields(SavedFields& f) {
    f.Field("CurrentStage", currentStage_, 1);
    f.Field("CurrentMaxStage", currentMaxStage_, 1);
    f.Field("MaxStage", MaxStage, 1);
}
