#pragma once

#include <string>

// The game's analytics events, written to the engine's analytics service.
// The rewarded-ad events each carry the ad's reason and a detail text.
class AnalyticManager {
  public:
    AnalyticManager() = delete;

    // An event without parameters.
    static void LogEvent(const std::string& name);

    static void M_LogClickVideo(const std::string& reason, const std::string& detail = "");
    static void M_LogRewardShow(const std::string& reason, const std::string& detail = "");
    static void M_LogNoReward(const std::string& reason, const std::string& detail = "");
    static void M_LogNoInterstitial(const std::string& reason, const std::string& detail = "");
    static void M_LogNoRewardNoInterstitial(const std::string& reason, const std::string& detail = "");
    static void M_LogRewardNoInternet(const std::string& reason, const std::string& detail = "");
    static void M_LogRewardFailed(const std::string& reason, const std::string& detail = "");
    static void M_LogRewardSkipped(const std::string& reason, const std::string& detail = "");
    static void M_LogRewardSuccess(const std::string& reason, const std::string& detail = "");
    static void M_LogInterstitialSuccess(const std::string& reason, const std::string& detail = "");
};
