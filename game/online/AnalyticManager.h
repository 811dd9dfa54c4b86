#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/Analytics.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/RESOURCE.h"
#include "game/config/enums/Tutorial.h"
#include "game/online/AnalyticEnum.h"

struct IAPProductConfig;

// The game's analytics events: a few generic operations and one typed
// operation per event, whose names come from AnalyticEvent, AnalyticParam and
// UserProperties. Nothing reaches the service before the platform services
// report it ready (SetReady); what is logged earlier is dropped, not queued.
class AnalyticManager {
  public:
    AnalyticManager() = delete;

    // The analytics service has started (GameServices); never back to false in a run.
    static bool Ready() { return ready_; }
    static void SetReady() { ready_ = true; }
    // Not ready again (tests: a new process).
    static void Reset() { ready_ = false; }

    static void LogEvent(const std::string& eventName, const engine::Analytics::Params& params);
    static void LogEvent(const std::string& eventName, const std::string& paramName,
                         const std::string& paramValue);
    static void LogEvent(const std::string& eventName);
    static void SetAnalyticsUserProperty(const std::string& name, const std::string& property);

    // The ads of one request (reason: the VideoReason member name).
    static void M_LogClickVideo(const std::string& reason, const std::string& detail = "");
    static void M_LogNoReward(const std::string& reason, const std::string& detail = "");
    static void M_LogNoInterstitial(const std::string& reason, const std::string& detail = "");
    static void M_LogNoRewardNoInterstitial(const std::string& reason, const std::string& detail = "");
    static void M_LogRewardShow(const std::string& reason, const std::string& detail = "");
    static void M_LogRewardSuccess(const std::string& reason, const std::string& detail = "");
    static void M_LogInterstitialSuccess(const std::string& reason, const std::string& detail = "");
    static void M_LogRewardFailed(const std::string& reason, const std::string& detail = "");
    static void M_LogRewardSkipped(const std::string& reason, const std::string& detail = "");
    static void M_LogRewardNoInternet(const std::string& reason, const std::string& detail = "");
    static void M_LogInterstitialFailed(const std::string& reason, const std::string& detail = "");
    static void M_LogInterstitialNoInternet(const std::string& reason, const std::string& detail = "");
    static void LogWatchAds(const std::string& reason, std::int64_t amount);

    // A grant's positive quantity, a cost's negative one, under its tag.
    static void LogEarnCurrency(RESOURCE currency, AnalyticEnum::Action reason, std::int64_t amount);
    static void LogSpentCurrency(RESOURCE currency, AnalyticEnum::Action reason, std::int64_t amount);
    static void LogRevenueFromIAP(const IAPProductConfig& productConfig);
    static void LogFirstIAP(const IAPProductConfig& productConfig);
    static void LogPlayerLevel(int dayPlayed);
    static void LogPlayMode(AnalyticEnum::PlayMode mode);
    static void LogUseHero(HERO name);
    static void LogTutProgress(Tutorial name, int step);

    // Sets the data-layer and UI links that log through this class.
    static void Register();

  private:
    static inline bool ready_ = false;
};
