/*
 * Brings the platform services up in two stages. OnCreated settles which copy stays and sets the
 * links, then Start runs Launch once. Launch starts the social network, attribution and ads id
 * straight away, while analytics waits for a dependency check that leads through OnDependencies to
 * Setup. Only Setup marks analytics ready, passes on the player's id and attaches the push
 * handlers.
 */
#include "game/launch/GameServices.h"

#include <memory>

#include "engine/platform/Ads.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/CrashReports.h"
#include "engine/platform/Log.h"
#include "engine/time/Application.h"
#include "game/config/enums/ShortcutType.h"
#include "game/core/Context.h"
#include "game/data/PushNotificationType.h"
#include "game/data/UserDataLinks.h"
#include "game/features/MainSideColumn.h"
#include "game/features/ProgressionLinks.h"
#include "game/modes/training/TrainingLinks.h"
#include "game/online/AnalyticManager.h"
#include "game/online/FBManager.h"
#include "game/online/KorvaIO.h"
#include "game/online/KorvaObservable.h"
#include "game/online/PlatformKeys.h"
#include "game/online/PushNotificationManager.h"
#include "game/online/UserProperties.h"
#include "game/ui/FeatureLinks.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Shortcut.h"
#include "game/ui/TopNotification.h"

bool GameServices::AnalyticsReady() {
    return AnalyticManager::Ready();
}

GameServices::~GameServices() = default;

// Decides between the first copy and a later one before the base class hook runs, so a duplicate
// returns without setting the links again.
void GameServices::OnCreated() {
    GameServices* first = Peek();
    if (first && first != this) {
        // A splash reload: the first copy keeps the services it started.
        duplicate_ = true;
        engine::Object::Destroy(gameObject());
        return;
    }
    Singleton<GameServices>::OnCreated();
    RegisterLinks();
}

void GameServices::Start() {
    // A copy marked as duplicate launches nothing even if its Start still runs, and launched_
    // keeps a second call from starting the services twice.
    if (duplicate_ || launched_) return;
    launched_ = true;
    Launch();
}

void GameServices::OnDestroy() {
    // Zero means no connection was made, as on a duplicate or when Setup never ran.
    if (loginWatch_) KorvaObservable::KorvaLoginObservable().Disconnect(loginWatch_);
    loginWatch_ = 0;
}

void GameServices::Launch() {
    engine::PushMessaging::SetAutoInitEnabled(true);
    // The check answers on a worker thread; its result is handled on the main one.
    engine::Ref<GameServices> self = this;
    engine::Analytics::CheckDependencies([self](engine::Analytics::DependencyStatus status) {
        // The posted call tests self when it runs on the main thread, since the object may be gone
        // by then.
        engine::Application::Post([self, status] {
            if (self) self->OnDependencies(status);
        });
    });
    if (!fbManager) {
        fbManager = std::make_unique<FBManager>();
        fbManager->FirstInit();
    }
    engine::Attribution::SetDebugLog(false);
    engine::Attribution::Init(PlatformKeys::AttributionDevKey(), "");
    engine::Attribution::Start();
    // Read after attribution has been initialised and started, because the ads service takes its
    // install id as the user id.
    engine::Ads::SetUserId(engine::Attribution::InstallId());
}

void GameServices::OnDependencies(engine::Analytics::DependencyStatus status) {
    // On any other status Setup is never reached, so analytics is not marked ready and no push
    // handler is attached; what Launch started does not depend on this result.
    if (status != engine::Analytics::DependencyStatus::Available) {
        engine::LogError("Could not resolve all analytics dependencies: status " +
                         std::to_string(static_cast<int>(status)));
        return;
    }
    Setup();
}

void GameServices::Setup() {
    AnalyticManager::SetReady();
    engine::Log("Analytics ready");
    // The backend's id names the player: a nickname may be a real name.
    auto profile = Context::CurrentUserPlayfabProfile();
    // Covers a player whose profile already has an id when the check answers; the connection below
    // covers logins that come later.
    if (profile && profile->KorvaId && !profile->KorvaId->empty()) SetUserIds(*profile->KorvaId);
    if (!loginWatch_)
        loginWatch_ = KorvaObservable::KorvaLoginObservable().Connect([](const ProfileModel& p) {
            if (p.KorvaId && !p.KorvaId->empty()) SetUserIds(*p.KorvaId);
        });
    engine::PushMessaging::OnTokenReceived([](const std::string& token) { messagingToken_ = token; });
    engine::PushMessaging::OnMessageReceived(&GameServices::HandleMessage);
}

void GameServices::SetUserIds(const std::string& korvaId) {
    // The profile and the login signal can deliver the same id, so a repeat ends here. The three
    // ids below are set together, which lets the analytics one stand for all.
    if (korvaId == engine::Analytics::UserId()) return;
    engine::Analytics::SetUserId(korvaId);
    engine::CrashReports::SetUserId(korvaId);
    AnalyticManager::SetAnalyticsUserProperty(UserProperties::UserID, korvaId);
}

void GameServices::HandleMessage(const engine::PushMessaging::Message& message) {
    // A title that matches no type becomes NONE and leaves the action empty, yet the body is still
    // shown. The title "Drone" leads to the Radar shortcut.
    const PushNotificationType type = EnumParse(message.Title, PushNotificationType::NONE);
    std::function<void()> action;
    if (type == PushNotificationType::Mission) action = [] { Shortcut::GoTo(ShortcutType::Mission); };
    if (type == PushNotificationType::Drone) action = [] { Shortcut::GoTo(ShortcutType::Radar); };
    TopNotification::Show(message.Body, std::move(action));
}

void GameServices::RegisterLinks() {
    AnalyticManager::Register();
    PushNotificationManager::Register();
    auto socialLogin = [] { KorvaIO::Instance().fbManager.FirstLogin(); };
    FeatureLinks::SocialLogin = socialLogin;
    ProgressionLinks::SocialLogin = socialLogin;
    UserDataLinks::SocialLoggedIn = [] { return KorvaIO::Instance().fbManager.IsLogin(); };
    FeatureLinks::LogTutProgress = &AnalyticManager::LogTutProgress;
    // The link passes a level and a day index, but only the day index is logged.
    ProgressionLinks::LogPlayerLevel = [](int /*level*/, int dayIndex) {
        AnalyticManager::LogPlayerLevel(dayIndex);
    };
    // The mode crosses the link as a plain int, so its numbers must agree with AnalyticPlayMode.
    TrainingLinks::LogPlayMode = [](int mode) {
        AnalyticManager::LogPlayMode(static_cast<AnalyticPlayMode>(mode));
    };
    // Looks the column up at each call, and does nothing when no column or button exists at that
    // moment.
    FBManager::HideLoginButton = [] {
        if (auto* column = engine::Object::FindObjectOfType<MainSideColumn>())
            if (column->btnFacebook) column->btnFacebook->SetActive(false);
    };
    FBManager::CloseLoading = [] {
        // Tested when called, not when registered, so the popup link may be set later than this
        // one.
        if (UserDataLinks::CloseLoadingPopup) UserDataLinks::CloseLoadingPopup();
    };
}
