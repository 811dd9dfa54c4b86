/*
 * Clears the training links and logs a warning that names a missing one; a new link needs its own
 * line in Reset.
 */
#include "game/modes/training/TrainingLinks.h"

#include "engine/platform/Log.h"

void TrainingLinks::Warn(const char* what) {
    engine::LogWarning(std::string("[Training] ") + what + " is not in this build");
}

void TrainingLinks::Reset() {
    InitHeroCard = nullptr;
    ShowTeamTactic = nullptr;
    ShowTypeEffectiveInfo = nullptr;
    LogPlayMode = nullptr;
}
