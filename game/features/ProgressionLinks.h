#pragma once

#include <functional>
#include <string>

class UIPanel;
namespace engine {
class GameObject;
}

// What the reward popups and the main screen call in subsystems not built
// yet or in layers above them, reached through one place; each link is set
// by the subsystem that answers it, and an unset link falls back as named here.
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

    // The main screen's calls into features of later issues.
    // PopupRating::Show, run from the popup queue. Unset: a logged warning.
    static inline std::function<void()> ShowRating;
    // AnalyticManager::LogPlayerLevel with the level and the days since
    // registration. Unset: nothing.
    static inline std::function<void(int level, int dayIndex)> LogPlayerLevel;
    // The social-login button (FBManager's login). Unset: a logged warning.
    static inline std::function<void()> SocialLogin;
    // Opens the battery-saver screen. Unset: a logged warning.
    static inline std::function<void()> ShowBatteryMode;

    // What the main screen reads of the production values, the main field
    // and the ship (modes, above this layer; set when the splash scene's
    // managers come up). Unset: 0, nothing.
    static inline std::function<int()> ProductLimit;
    static inline std::function<int()> MaxNoviceInBattle;
    static inline std::function<float()> ReturnRewardIncreased;
    // Novices standing on the main field (PlayerInGameManager::GetPlayerNormal).
    static inline std::function<int()> NovicesOnField;
    // ShipController::SetTierInfoActive on the production ship.
    static inline std::function<void(bool on)> SetShipTierInfo;

    // CommanderVisualItem::Init with the current commander, drawn into the
    // mailbox's empty-box slot. Unset: the slot keeps its caption.
    static inline std::function<void(engine::GameObject& slot)> DrawCommander;

    // The newbie event's trade tab: the shop's list of the NEWBIE_TRADE packs
    // under the tab's node (made at the first call), filled. Unset: a logged
    // warning and the tab stays empty.
    static inline std::function<void(engine::GameObject& tradePanel)> FillNewbieTrade;

    // GameManager::GAME_VERSION for the settings popup. Unset: "".
    static inline std::function<std::string()> GameVersion;

    static void GoBackToMainScene(std::function<void()> onLoaded);
    // Runs link, or logs that what is named is not there yet.
    static void Call(const std::function<void()>& link, const char* what);
    // The link's answer, or the neutral value.
    template <typename T>
    static T Value(const std::function<T()>& link) {
        return link ? link() : T{};
    }
    // Unsets every link (tests).
    static void Reset();
};
