#include "game/online/AnalyticManager.h"

#include "engine/platform/Analytics.h"

namespace {

void LogAd(const char* name, const std::string& reason, const std::string& detail) {
    engine::Analytics::LogEvent(name, {{"reason", reason}, {"detail", detail}});
}

}  // namespace

void AnalyticManager::LogEvent(const std::string& name) {
    engine::Analytics::LogEvent(name);
}

void AnalyticManager::M_LogClickVideo(const std::string& reason, const std::string& detail) {
    LogAd("ads_click_video", reason, detail);
}
void AnalyticManager::M_LogRewardShow(const std::string& reason, const std::string& detail) {
    LogAd("ads_reward_show", reason, detail);
}
void AnalyticManager::M_LogNoReward(const std::string& reason, const std::string& detail) {
    LogAd("ads_no_reward", reason, detail);
}
void AnalyticManager::M_LogNoInterstitial(const std::string& reason, const std::string& detail) {
    LogAd("ads_no_interstitial", reason, detail);
}
void AnalyticManager::M_LogNoRewardNoInterstitial(const std::string& reason, const std::string& detail) {
    LogAd("ads_no_reward_no_interstitial", reason, detail);
}
void AnalyticManager::M_LogRewardNoInternet(const std::string& reason, const std::string& detail) {
    LogAd("ads_reward_no_internet", reason, detail);
}
void AnalyticManager::M_LogRewardFailed(const std::string& reason, const std::string& detail) {
    LogAd("ads_reward_failed", reason, detail);
}
void AnalyticManager::M_LogRewardSkipped(const std::string& reason, const std::string& detail) {
    LogAd("ads_reward_skipped", reason, detail);
}
void AnalyticManager::M_LogRewardSuccess(const std::string& reason, const std::string& detail) {
    LogAd("ads_reward_success", reason, detail);
}
void AnalyticManager::M_LogInterstitialSuccess(const std::string& reason, const std::string& detail) {
    LogAd("ads_interstitial_success", reason, detail);
}
