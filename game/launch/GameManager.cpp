/*
 * Runs the game from splash to quit: it wires the services, logs the player in, chooses what the
 * main scene shows, and records when the player leaves. Login loads the profile, handles a change
 * of day, subscribes to the event hub and starts the scene load, whose callback leads to a
 * preview, a tutorial or the queued popups. A one-second tick then drives day changes, services
 * and a periodic logoff record. Pause, focus and quit write the same logoff times, and a long
 * unpaid absence sends the player through the main scene choice again. Most of this waits for
 * userLoggedIn, which Login sets only after its earlier steps have succeeded.
 */
#include "game/launch/GameManager.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Log.h"
#include "engine/platform/ShareSheet.h"
#include "engine/render/ScreenCapture.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "game/config/ConfigManager.h"
#include "game/config/IAPSystem.h"
#include "game/config/enums/BUFF.h"
#include "game/config/enums/CLAIM_STATE.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/LANGUAGE.h"
#include "game/config/enums/RESOURCE.h"
#include "game/config/enums/SCENE_INDEX.h"
#include "game/config/enums/ShortcutType.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/data/Buff.h"
#include "game/data/BuffData.h"
#include "game/data/CampaignData.h"
#include "game/data/ClaimActions.h"
#include "game/data/FormationData.h"
#include "game/data/Hero.h"
#include "game/data/HeroesData.h"
#include "game/data/LocalSettingData.h"
#include "game/data/OtherData.h"
#include "game/data/ProductData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupCheckIn.h"
#include "game/launch/GamePanels.h"
#include "game/modes/preview/ScreenAttackPreview.h"
#include "game/online/AnalyticEvent.h"
#include "game/online/AnalyticManager.h"
#include "game/online/KorvaIO.h"
#include "game/online/KorvaInterstitial.h"
#include "game/online/KorvaRewardAds.h"
#include "game/online/PushNotificationManager.h"
#include "game/ui/CpNotification.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LoadingManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupNotify.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/ScreenSplash.h"
#include "game/ui/Shortcut.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UIPanel.h"
#include "game/ui/UiServices.h"

namespace {

// Seconds of the absence not yet paid, in UTC (a daylight-saving change or
// the paid part of an earlier absence never counts).
double UnpaidAbsence(const UserProfile& user) {
    const engine::DateTime utc = GameClock::UtcNow();
    return (utc - ClaimActions::OfflineStart(user, utc, GameClock::Now())).TotalSeconds();
}

// The same up to the last login or resume: above the threshold, an absence
// waits for its payout.
double UnpaidBeforeLogin(const UserProfile& user) {
    const engine::DateTime utc = GameClock::UtcNow(), local = GameClock::Now();
    // LastTimeLogin is local time, so the present offset from UTC is taken off. At 15:00 local and
    // 13:00 UTC, a login at 14:30 becomes 12:30 UTC. user.Other must exist here.
    const engine::DateTime loginUtc = user.Other->LastTimeLogin - (local - utc);
    return (loginUtc - ClaimActions::OfflineStart(user, utc, local)).TotalSeconds();
}

// Opens a popup by its id when its panel exists; later issues bring the panels.
void OpenPopup(UI_PANEL id) {
    GUIManager* gui = GUIManager::Peek();
    UIPanel* panel = gui && gui->GetPrefab(id) ? gui->NewPanel(id) : nullptr;
    if (panel)
        panel->OnAppear(0.0f);
    else
        engine::LogWarning("[GameManager] no panel for " + EnumToString(id) + " yet");
}

}  // namespace

// Any difference in calendar date counts, whatever its direction: a clock set back a day is also a
// new day.
bool GameManager::IsNewDay(engine::DateTime last, engine::DateTime now) {
    return last.Date() != now.Date();
}

void GameManager::OnCreated() {
    GameManager* first = Peek();
    // Peek must come before the base OnCreated, while it can still show a manager other than this
    // one. The copy returns without running the base step.
    if (Context::isInit && first && first != this) {
        // A splash reload: the first manager keeps running the game.
        engine::Object::Destroy(gameObject());
        return;
    }
    Singleton<GameManager>::OnCreated();
    // A launch before the model is loaded: an earlier run in this process
    // (a test's) leaves nothing behind that this one plays on.
    if (!Context::isInit) Context::ResetRunState();
    engine::Log(std::string("NETWORK CHECK: ") + (NetworkAvailable ? "True" : "False"));
}

void GameManager::Start() {
    // A second copy destroyed on creation still gets its Start this frame.
    if (Peek() != this) return;
    // The size is taken before anything scales the screen. UpdateGraphic works from these values,
    // so switching quality repeatedly does not shrink the picture further each time.
    originScreenWidth = engine::ui::Screen::width();
    originScreenHeigh = engine::ui::Screen::height();
    Init();
    engine::ui::Screen::SetSleepAllowed(false);
}

void GameManager::Init() {
    GlobalEvent = EventGlobalManager::Instance();
    Cfg = ConfigManager::Instance();
    User = UserProfile::Instance();
    Gui = GUIManager::Instance();
    engine::Application::SetTargetFrameRate(60);
    // This handler and the share link are static and can outlive this object, so they look the
    // manager up when called instead of capturing it.
    ScreenSplash::LoginHandler = [] {
        if (GameManager* gm = GameManager::Peek()) gm->Login();
    };
    if (Gui) Gui->Init();
    UiServices::Register();
    GamePanels::Register();
    UserDataLinks::ChangeName = &Context::ChangeName;
    UserDataLinks::DeviceShare = [](std::function<void()> action) {
        if (GameManager* gm = GameManager::Peek()) gm->DeviceShare(std::move(action));
    };
    Localization::LoadResource("Localization", true);
    // Set before the repeating call starts, since the first tick compares the date with it.
    lastUpdate = GameClock::Now();
    // Drops an earlier repeat, so a second Init still leaves one tick per second.
    CancelInvoke("UpdatePerSecond");
    InvokeRepeating("UpdatePerSecond", 0.0, 1.0, [this] { UpdatePerSecond(); });
    // Without a backend the login result is "no connection": the tap opens
    // as after a failed online login.
    if (User && !KorvaIO::Instance().HasTransport()) User->EnableTabToStart();
}

// Returns false and shows the error text when a step throws. userLoggedIn then stays as it was, so
// a failed first login records no logoff times.
bool GameManager::Login() {
    engine::Log("[SYSTEM] Login");
    isLogining = true;
    try {
        if (!User) User = UserProfile::Instance();
        if (!User) throw std::runtime_error("the player model is gone (the game is quitting)");
        if (!User->Loaded) User->LoadData();
        EventGlobalManager* hub = EventGlobalManager::Instance();
        // Subscribed before the day check below; otherwise the ResetNewDay raised there would miss
        // the premium reward.
        if (hub) hub->OnResetNewDay.AddListener(this, &GameManager::CheckPremiumDailyReward);
        const engine::DateTime now = GameClock::Now();
        // Compares with the previous login, so LastTimeLogin may be overwritten only after this
        // line.
        if (IsNewDay(User->Other->LastTimeLogin, now)) ResetNewDay();
        User->Other->LastTimeLogin = now;
        User->Other->Save(true);
        // The hand-over re-reads the manager: a splash reload never runs a stale one.
        if (LoadingManager* loader = LoadingManager::Instance())
            loader->LoadScene(SCENE_INDEX::MAIN, [] {
                if (GameManager* gm = GameManager::Peek()) gm->OnLoadMainScene();
            });
        if (UserDataLinks::UpdateBuff) UserDataLinks::UpdateBuff();
        if (UserDataLinks::RefreshBadge) UserDataLinks::RefreshBadge(ShortcutType::TOTAL);
        // The listeners are added before the two raises: OnUpdateSetting with ALL reaches
        // UpdateSetting and applies the saved idle time, graphics and language at once.
        if (hub) {
            hub->OnUpdateHeroInfo.AddListener(this, &GameManager::ShowCPUpdate);
            hub->OnUpdateFormation.AddListener(this, &GameManager::ShowCPUpdate);
            hub->OnUpdateSetting.AddListener(this, &GameManager::UpdateSetting);
            hub->OnUpdateHeroParameter.Raise(HERO::TOTAL);
            hub->OnUpdateSetting.Raise(SETTING::ALL);
            hub->UpdateTimePerSecond.AddListener(this, &GameManager::CheckNetworkAvailable);
        }
        userLoggedIn = true;
        if (Gui) Gui->StartGamePlay();
        if (KorvaRewardAds* video = KorvaRewardAds::Instance()) video->InitData();
        if (KorvaInterstitial* inter = KorvaInterstitial::Instance()) inter->InitData();
        if (PushNotificationManager* reminders = PushNotificationManager::Instance())
            reminders->StartRequest();
        UiServices::OnLogin();
        return true;
    } catch (const std::exception& e) {
        engine::LogError(std::string("[SYSTEM] Login failed: ") + e.what());
        PopupNotify::Show(e.what(), nullptr, "");
        return false;
    }
}

// A requested preview takes the place of the tutorial and popup choice, and is used up by the
// first load.
void GameManager::OnLoadMainScene() {
    Shortcut::GoTo(ShortcutType::MainMenu);
    if (launchPreview) {
        // The binding copies both values, so they stay valid after the reset on the next line.
        const auto [hero, star] = *launchPreview;
        launchPreview.reset();
        ScreenAttackPreview::Open(hero, star);
        return;
    }
    StartRoutine(ChooseMainSceneContent());
}

// Picks at most one tutorial: the first in the chain that is not done and whose conditions hold. A
// blocked entry lets later ones through: with FirstUpgrade not done and 5000 wood points or fewer,
// the choice passes on to SetupName. User must be loaded, as it is used without a check.
bool GameManager::ShowFirstTutorial() {
    auto done = [](Tutorial t) { return TutorialHelper::IsDone(t); };
    auto open = [this](ShortcutType f) {
        return User->CheckUnlockedFeature(f) == UserProfile::FeatureUnlockState::Available;
    };
    // Without campaign data the level counts as 1, which holds back every tutorial with a level
    // condition.
    const int level = User->Campaign ? User->Campaign->PlayerLevel() : 1;
    const Hero* midori = User->Heroes ? User->Heroes->GetHero(HERO::MIDORI) : nullptr;
    Tutorial tut = Tutorial::NONE;
    int step = 0;
    if (!done(Tutorial::DispatchAndMerge))
        tut = Tutorial::DispatchAndMerge;
    else if (!done(Tutorial::LevelUpAcademy))
        tut = Tutorial::LevelUpAcademy;
    else if (!done(Tutorial::DoubleTapMerge))
        tut = Tutorial::DoubleTapMerge;
    else if (!done(Tutorial::FirstHero)) {
        tut = Tutorial::FirstHero;
        // The tutorial starts at step 3 when the MIDORI hero is already in the player's data, and
        // at the beginning otherwise.
        step = midori ? 3 : 0;
    } else if (!done(Tutorial::FirstReturn))
        tut = Tutorial::FirstReturn;
    else if (!done(Tutorial::FirstUpgrade) && User->GetResouces(RESOURCE::WOOD_POINT) > 5000)
        tut = Tutorial::FirstUpgrade;
    else if (done(Tutorial::FirstUpgrade) && !done(Tutorial::FirstAutoPlay) && User->Production &&
             User->Production->AutoPlayEndTime < GameClock::Now())
        tut = Tutorial::FirstAutoPlay;
    else if (!done(Tutorial::SetupName))
        tut = Tutorial::SetupName;
    else if (!done(Tutorial::TrainingTut) && level >= 10 && open(ShortcutType::Training))
        tut = Tutorial::TrainingTut;
    else if (!done(Tutorial::SecretaryTut) && level >= 15 && open(ShortcutType::Commander))
        tut = Tutorial::SecretaryTut;
    else if (!done(Tutorial::DroneTut) && level >= 25 && open(ShortcutType::Radar))
        tut = Tutorial::DroneTut;
    else if (!done(Tutorial::HireTut) && level >= 30 && open(ShortcutType::Hire))
        tut = Tutorial::HireTut;
    else if (!done(Tutorial::AlphabetTut) && level >= 40 && open(ShortcutType::Alphabet))
        tut = Tutorial::AlphabetTut;
    else if (!done(Tutorial::FirstEvo) && midori && !midori->Materials.empty() &&
             midori->Materials.front() >= 2)
        tut = Tutorial::FirstEvo;
    if (tut == Tutorial::NONE) return false;
    PopupTutorial::Show(tut, step);
    return true;
}

bool GameManager::CheckinBadgeOn() const {
    const LocalNotification* badges = LocalNotification::Instance();
    return badges && EnumToInt(badges->GetNotification(ShortcutType::Checkin)) != 0;
}

// Waits a frame, then shows a tutorial or, failing that, queues the offline reward ahead of the
// check-in popup. The profile is checked after the wait because it may have changed in between.
engine::Routine GameManager::ChooseMainSceneContent() {
    co_await engine::NextFrame();
    if (!User || !User->Loaded || ShowFirstTutorial()) co_return;
    GUIManager* gui = GUIManager::Peek();
    if (!gui) co_return;
    // Measures up to the last login, so time spent playing since then does not add to the absence.
    if (!isShowOfflineReward && UnpaidBeforeLogin(*User) > kLongAbsenceSeconds)
        gui->AddPopupQueue([] {
            // The flag is set when the queued popup opens, not when it is queued, so an entry that
            // never gets its turn can be offered again on the next visit.
            if (GameManager* gm = GameManager::Peek()) gm->isShowOfflineReward = true;
            OpenPopup(UI_PANEL::PopupOfflineReward);
        });
    if (!isShowCheckinPopup && CheckinBadgeOn())
        gui->AddPopupQueue([] {
            if (GameManager* gm = GameManager::Peek()) gm->isShowCheckinPopup = true;
            PopupCheckIn::Show();
        });
    gui->CheckPopupQueue();
}

// Runs the caller's action in place of OnLoadMainScene, so this path makes no tutorial or popup
// choice of its own.
void GameManager::BackToMainScene(std::function<void()> action) {
    if (LoadingManager* loader = LoadingManager::Instance())
        loader->LoadScene(SCENE_INDEX::MAIN, std::move(action));
    if (Gui) Gui->ShowGUI();
}

// The first call stores a differing total silently, so the player sees no notice for the value
// they started with. Later calls show a notice whenever the total differs from LastShowCP.
void GameManager::ShowCPUpdate() {
    if (!User || !User->Formation) return;
    const double cp = FormationData::GetTotalCP(User->Formation->CampaignFormation);
    if (cp != User->Formation->LastShowCP) {
        if (firstTimeShowCP)
            User->Formation->LastShowCP = cp;
        else
            CpNotification::Show();
    }
    firstTimeShowCP = false;
}

// The day check comes before the tick event, so listeners to the tick already see the new day's
// state.
void GameManager::UpdatePerSecond() {
    const engine::DateTime now = GameClock::Now();
    if (userLoggedIn && IsNewDay(lastUpdate, now)) ResetNewDay();
    if (auto* hub = EventGlobalManager::Instance()) hub->UpdateTimePerSecond.Raise();
    // Moves on before login too. Otherwise a midnight passed on the splash screen would cause a
    // second reset after the one Login makes itself.
    lastUpdate = now;
    if (userLoggedIn) {
        UiServices::OnTick();
        KeepLogoffFresh();
    }
}

// Renews the logoff time every kFreshLogoffSeconds ticks, so a run that ends without a pause or
// quit event still leaves a recent one behind.
void GameManager::KeepLogoffFresh() {
    if (++freshTicks_ < kFreshLogoffSeconds || !User || !User->Other) return;
    // Reset before the absence check, so a refused attempt also waits a full interval for the
    // next.
    freshTicks_ = 0;
    // An absence still to be paid keeps its start until the payout.
    if (UnpaidBeforeLogin(*User) > kLongAbsenceSeconds) return;
    RecordLogoff(false);
}

// Called by Login and by the tick; the daily work itself sits in the listeners of this event.
void GameManager::ResetNewDay() {
    if (auto* hub = EventGlobalManager::Instance()) hub->OnResetNewDay.Raise();
    engine::Log("[SYSTEM] Reset New Day");
}

// Sends one mail for each OnResetNewDay while the buff runs. A buff that expires exactly now still
// counts, and the mail is given an end date 30 days ahead.
void GameManager::CheckPremiumDailyReward() {
    if (!User || !User->BuffData || !User->IAPCfg) return;
    const Buff* buff = User->BuffData->GetBuff(BUFF::PREMIUM_DAILY_REWARD);
    const engine::DateTime now = GameClock::Now();
    if (!buff || buff->ExpiredDate < now) return;
    User->AddMail(User->IAPCfg->PremiumDailyCodeName, User->IAPCfg->PremiumDailyQuantity,
                  Localization::Get("PremiumDailyRewardTitle"),
                  Localization::Get("PremiumDailyRewardContent"), now.AddDays(30));
}

// Subscribed to the one-second event in Login, so until then NetworkAvailable keeps its initial
// value.
void GameManager::CheckNetworkAvailable() {
    NetworkAvailable = engine::DeviceInfo::Reachability() != engine::NetworkReachability::NotReachable;
}

void GameManager::UpdateSetting(SETTING setting) {
    switch (setting) {
        case SETTING::AFK:
            UpdateAFKSetting();
            break;
        case SETTING::GRAPHIC:
            UpdateGraphic();
            break;
        case SETTING::LANGUAGE:
            UpdateLanguage();
            break;
        case SETTING::ALL:
            UpdateAFKSetting();
            UpdateGraphic();
            UpdateLanguage();
            break;
        default:
            break;
    }
}

namespace {

// A missing profile or entry reads as 0, which means no idle timer in UpdateAFKSetting and the low
// quality branch in UpdateGraphic.
float SettingValue(const UserProfile* user, SETTING s) {
    if (!user || !user->LocalSetting) return 0.0f;
    auto it = user->LocalSetting->Data.find(s);
    return it == user->LocalSetting->Data.end() ? 0.0f : it->second;
}

}  // namespace

// Turns minutes into seconds: 5 becomes 300. A setting of 0 becomes -1, which AFKDetect does not
// count down, so battery mode stays off.
void GameManager::UpdateAFKSetting() {
    const float x = SettingValue(User.get(), SETTING::AFK) * 60.0f;
    idleTimer = x == 0.0f ? -1.0f : x;
}

void GameManager::UpdateGraphic() {
    engine::Application::SetTargetFrameRate(60);
    if (SettingValue(User.get(), SETTING::GRAPHIC) != 0.0f) {
        engine::ui::Screen::SetQualityLevel(3);
        engine::ui::Screen::SetResolution(originScreenWidth, originScreenHeigh);
    } else {
        engine::ui::Screen::SetQualityLevel(0);
        // Low quality uses 80 percent of the original size, cut to whole pixels: 1080 by 1920
        // becomes 864 by 1536.
        engine::ui::Screen::SetResolution(static_cast<int>(originScreenWidth * 0.8f),
                                          static_cast<int>(originScreenHeigh * 0.8f));
    }
}

void GameManager::UpdateLanguage() {
    const int value = static_cast<int>(SettingValue(User.get(), SETTING::LANGUAGE));
    bool ok = false;
    const LANGUAGE language = EnumFromInt<LANGUAGE>(value, &ok);
    // TOTAL and NONE are valid enum values but not languages, so they are refused along with
    // unknown numbers, and the current language stays.
    if (!ok || language == LANGUAGE::TOTAL || language == LANGUAGE::NONE) {
        engine::LogWarning("[GameManager] language setting " + std::to_string(value) + " names no language");
        return;
    }
    Localization::SetLanguage(EnumName(language));
}

// The countdown runs only while afk is positive, so battery mode opens once when it crosses zero
// and not again until input restarts it. A changed idle setting takes effect at the next input,
// when afk is reloaded from idleTimer.
void GameManager::AFKDetect(float deltaTime) {
    if (afk > 0.0f) {
        afk -= deltaTime;
        if (afk <= 0.0f) Shortcut::GoTo(ShortcutType::BatteryMode);
    }
    if (engine::ui::Input::anyKey() || engine::ui::Input::touchCount() > 0 ||
        engine::ui::Input::GetMouseButton(0))
        afk = idleTimer;
}

void GameManager::Update() {
    AFKDetect(engine::Time::deltaTime());
}

void GameManager::DeviceShare(std::function<void()> action) {
    StartRoutine([action = std::move(action)]() -> engine::Routine {
        // Waits until the frame is drawn, so the capture holds a complete picture.
        co_await engine::EndOfFrame();
        std::optional<std::filesystem::path> file =
            engine::ScreenCapture::CaptureToCache(shareProductName + "-share.png");
        if (!file) co_return;  // the capture logged why; nothing is shared
        engine::ShareSheet::Open(*file, "", "");
        AnalyticManager::LogEvent(AnalyticEvent::DEVICE_SHARE);
        // Runs once the share sheet has been asked to open, whatever the player does there. A
        // failed capture returns earlier and skips it.
        if (action) action();
    });
}

// Stores the same moment in local time and in UTC. OnReturn uses the local one to recognise a
// return it has already handled.
void GameManager::RecordLogoff(bool upload) {
    if (!User || !User->Other) return;
    User->Other->LastTimeLogoff = GameClock::Now();
    User->Other->LastTimeLogoffUtc = GameClock::UtcNow();
    User->Other->Save(upload);
}

// Clears both popup flags and repeats the main scene choice, so the offline reward and check-in
// can be offered again. Callers must have checked User and its Other data.
void GameManager::OnReturn() {
    const engine::DateTime logoff = User->Other->LastTimeLogoff;
    // A resume and the focus after it report the same return: one choice.
    if (returnHandled_ && returnHandledFor_ == logoff) return;
    returnHandled_ = true;
    returnHandledFor_ = logoff;
    isShowOfflineReward = false;
    isShowCheckinPopup = false;
    OnLoadMainScene();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        if (userLoggedIn) RecordLogoff();
        engine::ui::Screen::SetSleepAllowed(true);
        return;
    }
    if (userLoggedIn && User && User->Other && UnpaidAbsence(*User) > kLongAbsenceSeconds) {
        // Moved before OnReturn because the popup choice measures the absence only up to
        // LastTimeLogin. If the unpaid time began at 11:00 and the player resumes at 15:00, a
        // login left at 10:00 would give minus one hour instead of four.
        User->Other->LastTimeLogin = GameClock::Now();
        User->Other->Save(true);
        OnReturn();
    }
    engine::ui::Screen::SetSleepAllowed(false);
}

// Unlike a resume, regaining focus does not move LastTimeLogin, so the absence measured here ends
// at the last login or resume and not at the present.
void GameManager::OnApplicationFocus(bool focused) {
    if (!focused) {
        if (userLoggedIn) RecordLogoff();
        engine::ui::Screen::SetSleepAllowed(true);
        return;
    }
    if (userLoggedIn && User && User->Other && UnpaidBeforeLogin(*User) > kLongAbsenceSeconds) OnReturn();
    engine::ui::Screen::SetSleepAllowed(false);
}

// The times are saved before the base class handles the quit, while the profile can still be
// reached.
void GameManager::OnApplicationQuit() {
    if (userLoggedIn) RecordLogoff();
    engine::ui::Screen::SetSleepAllowed(true);
    Singleton<GameManager>::OnApplicationQuit();
}

void GameManager::OnDestroy() {
    // Only the current manager clears the handler; a copy destroyed on a splash reload must leave
    // the running manager's login in place.
    if (ScreenSplash::LoginHandler && Peek() == this) ScreenSplash::LoginHandler = nullptr;
    auto* hub = EventGlobalManager::Peek();
    if (!hub) return;
    // These removals mirror the subscriptions made in Login. One left out would let the hub call
    // into a destroyed manager, so a listener added there needs its line here too.
    hub->OnUpdateHeroInfo.RemoveListener(this, &GameManager::ShowCPUpdate);
    hub->OnUpdateFormation.RemoveListener(this, &GameManager::ShowCPUpdate);
    hub->OnUpdateSetting.RemoveListener(this, &GameManager::UpdateSetting);
    hub->UpdateTimePerSecond.RemoveListener(this, &GameManager::CheckNetworkAvailable);
    hub->OnResetNewDay.RemoveListener(this, &GameManager::CheckPremiumDailyReward);
}
