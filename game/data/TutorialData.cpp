/*
 * Keeps one step number per tutorial and saves with upload when a tutorial is finished or moves
 * forward.
 */
#include "game/data/TutorialData.h"

#include "game/config/ConfigManager.h"
#include "game/config/TutSystemConfig.h"
#include "game/core/TypeName.h"
#include "game/data/SavedFields.h"

TutorialData::TutorialData() : BaseUserData(DATA_KEY::TUTORIAL_DATA, ::TypeName<TutorialData>()) {}

void TutorialData::Fields(SavedFields& f) {
    f.Entries("", Data, EnumValuesBeforeTotal<::Tutorial>(), 0);
}

void TutorialData::FinishTut(::Tutorial tut) {
    const ConfigManager* cfg = ConfigManager::Peek();
    Data[tut] = cfg && cfg->TutSystemCfg ? cfg->TutSystemCfg->GetTutMaxStep(tut) : 0;
    Save(true);
}

// With step 3 stored, a call with 2 or 3 returns without saving and 4 is stored; a tutorial
// without an entry takes any step.
void TutorialData::CheckpointTut(::Tutorial tut, int step) {
    auto it = Data.find(tut);
    if (it != Data.end() && it->second >= step) return;
    Data[tut] = step;
    Save(true);
}
