#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/objects/Ref.h"
#include "engine/platform/DateTime.h"
#include "engine/routines/Routine.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/SETTING.h"
#include "game/config/enums/Tutorial.h"
#include "game/core/Singleton.h"

class ConfigManager;
class EventGlobalManager;
class GUIManager;
class UserProfile;

// The game's conductor and clock, a persistent manager of the splash scene:
// starts the managers and the one-second tick, runs the login into the main
// scene, chooses what the main scene shows first (a tutorial, else the
// offline-reward and check-in popups), detects a new day, an idle player,
// and records pause, focus and quit for the offline reward.
class GameManager : public Singleton<GameManager> {
  public:
    static inline const std::string GAME_VERSION = "1.0.3";
    // The device reports internet reachability (checked each second after login).
    static inline bool NetworkAvailable = true;
    // The launch's --preview: once the main scene stands after the login, the
    // attack preview of this hero at this star opens in place of the main
    // scene's first popups.
    static inline std::optional<std::pair<HERO, int>> launchPreview;
    // Seconds away (logoff to login) above which a return counts as long.
    static constexpr double kLongAbsenceSeconds = 600.0;

    engine::Ref<ConfigManager> Cfg;
    engine::Ref<UserProfile> User;
    engine::Ref<GUIManager> Gui;
    engine::Ref<EventGlobalManager> GlobalEvent;
    int originScreenWidth = 0;
    int originScreenHeigh = 0;
    bool isLogining = false;  // set when the login starts, never cleared
    bool userLoggedIn = false;
    bool isShowOfflineReward = false;
    bool isShowCheckinPopup = false;
    bool firstTimeShowCP = true;
    engine::DateTime lastUpdate;  // local time of the last tick
    float idleTimer = 999.0f;     // seconds of no input before the battery saver; -1 off
    float afk = -999.0f;          // seconds left of the current idle stretch
    bool IsHoldingUpgradeOrLevelUp = false;

    // The product part of the shared screenshot's file name.
    static inline std::string shareProductName = "MergeSquad";

    // Caches the managers, opens the splash screen, loads the texts and
    // starts the tick (first call at once, then every second).
    void Init();
    // Loads the saved model once, resets a new day, loads MAIN with
    // OnLoadMainScene as its action, and starts play. A failure shows its
    // message and is passed on.
    bool Login();
    // The main scene stands: main menu, then a frame later the first
    // unfinished tutorial, else the offline-reward and check-in popups (or
    // the launch's preview).
    void OnLoadMainScene();
    // Back from a side mode: loads MAIN (with action, when given) and shows the UI again.
    void BackToMainScene(std::function<void()> action);
    // The combat-power notice after the formation or a hero changed.
    void ShowCPUpdate();

    // The tick: a new-day test (after login), UpdateTimePerSecond, lastUpdate = now.
    void UpdatePerSecond();
    // Raises OnResetNewDay.
    void ResetNewDay();
    // Mails the premium daily reward while its buff lasts.
    void CheckPremiumDailyReward();
    void CheckNetworkAvailable();
    void UpdateSetting(SETTING setting);
    void UpdateAFKSetting();
    void UpdateGraphic();
    void UpdateLanguage();
    // Counts the idle stretch down (each frame); input starts it again.
    void AFKDetect(float deltaTime);
    // At the end of the frame: the screen to a PNG in the cache folder, the
    // share sheet with it, the analytics event, then action.
    void DeviceShare(std::function<void()> action);

    // Another calendar day (year and day, not the day of the year alone).
    static bool IsNewDay(engine::DateTime last, engine::DateTime now);

  protected:
    void OnCreated() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

  private:
    engine::Routine ChooseMainSceneContent();
    // A long absence ended: the main-scene choice again, once per absence.
    void OnReturn();
    // The logoff now, in local time and UTC.
    void RecordLogoff(bool upload = true);
    // While playing, the logoff follows the clock every few seconds, so a
    // killed run's next login pays only the time away.
    void KeepLogoffFresh();
    bool ShowFirstTutorial();
    bool CheckinBadgeOn() const;

    // LastTimeLogoff of the absence whose return was handled.
    engine::DateTime returnHandledFor_;
    bool returnHandled_ = false;
    static constexpr int kFreshLogoffSeconds = 10;
    int freshTicks_ = 0;
};
