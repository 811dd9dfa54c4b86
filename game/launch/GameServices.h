#pragma once

#include <memory>
#include <string>

#include "engine/events/Signal.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/PushMessaging.h"
#include "game/core/Singleton.h"
#include "game/online/FBManager.h"

// Starts the outside platform services at launch: analytics with its crash
// reports, push messaging, the social network, install attribution and the
// ads service's user id; tells the game when analytics may log; and shows
// push messages that arrive while the game runs in the top notification bar.
// Lives in the splash scene; the copy a splash reload makes removes itself.
// The analytics and crash-report user id is the player's backend id once
// logged in, never a name.
class GameServices : public Singleton<GameServices> {
  public:
    static bool AnalyticsReady();
    // The device token the push service last reported (not sent anywhere).
    static const std::string& MessagingToken() { return messagingToken_; }

    // Sets the links of the lower layers that the platform services answer
    // (analytics, reminders, the social login).
    static void RegisterLinks();
    // A push message arriving while the game runs: its body on the top bar,
    // a tap going to the feature its title names (Mission, Drone).
    static void HandleMessage(const engine::PushMessaging::Message& message);

    ~GameServices() override;

  protected:
    void OnCreated() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Launch();
    void OnDependencies(engine::Analytics::DependencyStatus status);
    void Setup();
    static void SetUserIds(const std::string& korvaId);

    std::unique_ptr<FBManager> fbManager;
    bool launched_ = false;
    bool duplicate_ = false;
    engine::Connection loginWatch_ = 0;
    static inline std::string messagingToken_;
};
