/*
 * Runs the links that other subsystems plug in, with a logged warning when one is unset, and
 * clears them all again.
 */
#include "game/features/ProgressionLinks.h"

#include <string>

#include "engine/platform/Log.h"

// The completion runs even without a loader, so a caller can put its follow-up work in onLoaded
// alone. An empty onLoaded is accepted on that path.
void ProgressionLinks::GoBackToMainScene(std::function<void()> onLoaded) {
    if (BackToMainScene) {
        BackToMainScene(std::move(onLoaded));
        return;
    }
    engine::LogWarning("ProgressionLinks: no main scene loader; the completion runs at once");
    if (onLoaded) onLoaded();
}

void ProgressionLinks::Call(const std::function<void()>& link, const char* what) {
    if (link) {
        link();
        return;
    }
    engine::LogWarning(std::string("ProgressionLinks: ") + what + " is not available yet");
}

// The links are static and outlive any one user, so a link added to the struct needs its line here
// too.
void ProgressionLinks::Reset() {
    BackToMainScene = nullptr;
    LoadDroneSearch = nullptr;
    SelectReward = nullptr;
    ShowRating = nullptr;
    LogPlayerLevel = nullptr;
    SocialLogin = nullptr;
    ShowBatteryMode = nullptr;
    ProductLimit = nullptr;
    MaxNoviceInBattle = nullptr;
    ReturnRewardIncreased = nullptr;
    NovicesOnField = nullptr;
    SetShipTierInfo = nullptr;
    DrawCommander = nullptr;
    GameVersion = nullptr;
    FillNewbieTrade = nullptr;
}
