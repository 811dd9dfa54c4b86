#include "game/features/ProgressionLinks.h"

#include "engine/platform/Log.h"

void ProgressionLinks::GoBackToMainScene(std::function<void()> onLoaded) {
    if (BackToMainScene) {
        BackToMainScene(std::move(onLoaded));
        return;
    }
    engine::LogWarning("ProgressionLinks: no main scene loader; the completion runs at once");
    if (onLoaded) onLoaded();
}

void ProgressionLinks::Reset() {
    BackToMainScene = nullptr;
    LoadDroneSearch = nullptr;
    SelectReward = nullptr;
}
