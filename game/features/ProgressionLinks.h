#pragma once

#include <functional>

class UIPanel;

// What the reward popups and the main screen call in subsystems not built
// yet, reached through one place; each link is set by the subsystem that
// answers it, and an unset link falls back as named here.
struct ProgressionLinks {
    ProgressionLinks() = delete;

    // GameManager::BackToMainScene: loads the main scene, then runs onLoaded.
    // Unset: a logged warning and onLoaded runs at once.
    static inline std::function<void(std::function<void()> onLoaded)> BackToMainScene;
    // ScreenDroneSearch::LoadUI on the drone search screen. Unset: nothing.
    static inline std::function<void(UIPanel& droneScreen)> LoadDroneSearch;
    // PopupSelectReward::Select: the choose-one popup picks row index.
    // Unset: a logged warning.
    static inline std::function<void(UIPanel& selectPopup, int index)> SelectReward;

    static void GoBackToMainScene(std::function<void()> onLoaded);
    // Unsets every link (tests).
    static void Reset();
};
