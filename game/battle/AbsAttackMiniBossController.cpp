#include "game/battle/AbsAttackMiniBossController.h"

#include "engine/platform/Log.h"
#include "game/data/CampaignData.h"
#include "game/data/UserProfile.h"
#include "game/data/ZoneData.h"

int AbsAttackMiniBossController::SetIndexForStage(int stage) {
    // Stages never go below 1; a negative one (bad save) still picks a set in range.
    const int k = (stage / 200) % 3;
    return k < 0 ? k + 3 : k;
}

void AbsAttackMiniBossController::Init() {
    UserProfile* profile = UserProfile::Peek();
    ZoneData* zone = profile && profile->Campaign ? profile->Campaign->GetCurrentZone() : nullptr;
    const std::size_t k = static_cast<std::size_t>(SetIndexForStage(zone ? zone->CurrentStage() : 0));
    if (k < AllWave.size()) {
        lsWave = AllWave[k];
    } else {
        // A template with fewer sets than the stage asks for fires nothing rather than read past them.
        engine::LogWarning("mini-boss has no attack set " + std::to_string(k));
        lsWave.clear();
    }
    AbsAttackEnemyController::Init();
}
