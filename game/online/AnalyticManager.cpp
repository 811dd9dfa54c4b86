/*
 * Turns game happenings into analytics events with named parameters. The specific Log methods
 * choose the event and its parameters, partly through the helpers below, and end in the LogEvent
 * overload that takes Params, where ready_ decides whether anything is sent. Register puts the
 * currency and purchase loggers into the hooks of UserDataLinks, so the code calling those hooks
 * needs no direct link to this class.
 */
#include "game/online/AnalyticManager.h"

#include "game/config/ConfigManager.h"
#include "game/config/IAPSystem.h"
#include "game/data/CampaignData.h"
#include "game/data/OtherData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/online/AnalyticEvent.h"
#include "game/online/AnalyticParam.h"

namespace {

using Params = engine::Analytics::Params;

// Common form of the ad events: they differ in name only and carry the same two texts.
void LogAd(const char* event, const std::string& reason, const std::string& detail) {
    AnalyticManager::LogEvent(event,
                              Params{{AnalyticParam::reason, reason}, {AnalyticParam::detail, detail}});
}

// Gives 0 when no profile or campaign is loaded, so such events are still sent, with level 0.
std::int64_t PlayerLevel() {
    UserProfile* user = UserProfile::Peek();
    return user && user->Campaign ? user->Campaign->PlayerLevel() : 0;
}

// Currency and reason travel as the enumerators' names, so renaming an enumerator changes the
// values the service receives.
void LogCurrency(const char* event, RESOURCE currency, AnalyticEnum::Action reason, std::int64_t amount) {
    AnalyticManager::LogEvent(event, Params{{AnalyticParam::currency, std::string(EnumName(currency))},
                                            {AnalyticParam::reason, std::string(EnumName(reason))},
                                            {AnalyticParam::amount, amount}});
}

// Without the IAP configuration the name is built with an empty prefix and the event is still
// logged. The amount is the configured price, not a count.
void LogProduct(const char* event, const IAPProductConfig& product) {
    const IAPSystem* iap = ConfigManager::Peek() ? ConfigManager::Peek()->IAPSystemCfg.get() : nullptr;
    const std::string name = product.GetProductName(iap ? iap->ProductPrefix : "");
    AnalyticManager::LogEvent(event, Params{{AnalyticParam::id_pack, name},
                                            {AnalyticParam::amount, static_cast<double>(product.Price)},
                                            {AnalyticParam::level, PlayerLevel()}});
}

}  // namespace

void AnalyticManager::LogEvent(const std::string& eventName, const engine::Analytics::Params& params) {
    // Events that arrive while ready_ is false are dropped, not queued for later.
    if (ready_) engine::Analytics::LogEvent(eventName, params);
}

void AnalyticManager::LogEvent(const std::string& eventName, const std::string& paramName,
                               const std::string& paramValue) {
    // Goes through the Params overload, so the ready_ check there covers this form as well.
    LogEvent(eventName, Params{{paramName, paramValue}});
}

void AnalyticManager::LogEvent(const std::string& eventName) {
    // Sends an empty parameter set through the same check.
    LogEvent(eventName, Params{});
}

void AnalyticManager::SetAnalyticsUserProperty(const std::string& name, const std::string& property) {
    // User properties bypass LogEvent and so need their own check; one set too early is lost and
    // has to be set again.
    if (ready_) engine::Analytics::SetUserProperty(name, property);
}

// This and the M_Log methods that follow only pick the event name; LogAd adds the parameters.
void AnalyticManager::M_LogClickVideo(const std::string& reason, const std::string& detail) {
    LogAd(AnalyticEvent::MONETIZE_REWARD_CLICK, reason, detail);
}
void AnalyticManager::M_LogNoReward(const std::string& reason, const std::string& detail) {
    LogAd(AnalyticEvent::MONETIZE_NO_REWARD, reason, detail);
}
void AnalyticManager::M_LogNoInterstitial(const std::string& reason, const std::string& detail) {
    LogAd(AnalyticEvent::MONETIZE_NO_INTERSTITIAL, reason, detail);
}
// Has an event of its own for the case where neither kind of ad is there, instead of sending the
// two single events.
void AnalyticManager::M_LogNoRewardNoInterstitial(const std::string& reason, const std::string& detail) {
    LogAd(AnalyticEvent::MONETIZE_NO_REWARD_NO_INTERSTITIAL, reason, detail);
}
void AnalyticManager::M_LogRewardShow(const std::string& reason, const std::string& detail) {
    LogAd(AnalyticEvent::MONETIZE_REWARD_SHOW, reason, detail);
}
void AnalyticManager::M_LogRewardSuccess(const std::string& reason, const std::string& detail) {
    LogAd(AnalyticEvent::MONETIZE_REWARD_SUCCESS, reason, detail);
}
void AnalyticManager::M_LogInterstitialSuccess(const std::string& reason, const std::string& detail) {
    LogAd(AnalyticEvent::MONETIZE_INTERSTITIAL_SUCCESS, reason, detail);
}
void AnalyticManager::M_LogRewardFailed(const std::string& reason, const std::string& detail) {
    LogAd(AnalyticEvent::MONETIZE_REWARD_FAILED, reason, detail);
}
void AnalyticManager::M_LogRewardSkipped(const std::string& reason, const std::string& detail) {
    LogAd(AnalyticEvent::MONETIZE_REWARD_SKIPPED, reason, detail);
}
void AnalyticManager::M_LogRewardNoInternet(const std::string& reason, const std::string& detail) {
    LogAd(AnalyticEvent::MONETIZE_REWARD_NO_INTERNET, reason, detail);
}
void AnalyticManager::M_LogInterstitialFailed(const std::string& reason, const std::string& detail) {
    LogAd(AnalyticEvent::MONETIZE_INTERSTITIAL_FAILED, reason, detail);
}
void AnalyticManager::M_LogInterstitialNoInternet(const std::string& reason, const std::string& detail) {
    LogAd(AnalyticEvent::MONETIZE_INTERSTITIAL_NO_INTERNET, reason, detail);
}

// Unlike the M_Log events this one carries an amount in place of a detail text.
void AnalyticManager::LogWatchAds(const std::string& reason, std::int64_t amount) {
    LogEvent(AnalyticEvent::WATCH_ADS,
             Params{{AnalyticParam::reason, reason}, {AnalyticParam::amount, amount}});
}

// Installed as a hook by Register, so its signature has to stay compatible with the one in
// UserDataLinks.
void AnalyticManager::LogEarnCurrency(RESOURCE currency, AnalyticEnum::Action reason, std::int64_t amount) {
    LogCurrency(AnalyticEvent::EARN_CURRENCY, currency, reason, amount);
}

void AnalyticManager::LogSpentCurrency(RESOURCE currency, AnalyticEnum::Action reason, std::int64_t amount) {
    LogCurrency(AnalyticEvent::SPENT_CURRENCY, currency, reason, amount);
}

void AnalyticManager::LogRevenueFromIAP(const IAPProductConfig& productConfig) {
    LogProduct(AnalyticEvent::REVENUE_FROM_IAP, productConfig);
}

// Sends the same parameters as LogRevenueFromIAP under another name; whether a purchase is the
// first is for the caller to decide.
void AnalyticManager::LogFirstIAP(const IAPProductConfig& productConfig) {
    LogProduct(AnalyticEvent::FIRST_IAP, productConfig);
}

// The day is widened to 64 bits, the integer type the level already has.
void AnalyticManager::LogPlayerLevel(int dayPlayed) {
    LogEvent(AnalyticEvent::LEVEL_BY_DAY,
             Params{{AnalyticParam::level, PlayerLevel()},
                    {AnalyticParam::dayIndex, static_cast<std::int64_t>(dayPlayed)}});
}

void AnalyticManager::LogPlayMode(AnalyticEnum::PlayMode mode) {
    LogEvent(AnalyticEvent::PLAY_MODE, Params{{AnalyticParam::level, PlayerLevel()},
                                              {AnalyticParam::play_mode, std::string(EnumName(mode))}});
}

void AnalyticManager::LogUseHero(HERO name) {
    LogEvent(AnalyticEvent::USE_HERO, Params{{AnalyticParam::level, PlayerLevel()},
                                             {AnalyticParam::hero_name, std::string(EnumName(name))}});
}

// Sent with a step number, so one tutorial can produce several of these events, told apart by
// tut_step.
void AnalyticManager::LogTutProgress(Tutorial name, int step) {
    LogEvent(AnalyticEvent::COMPLETE_TUT, Params{{AnalyticParam::tut_name, std::string(EnumName(name))},
                                                 {AnalyticParam::tut_step, static_cast<std::int64_t>(step)}});
}

// Until this has run, the four hooks do not lead here. It can be repeated, since it assigns the
// same functions again.
void AnalyticManager::Register() {
    UserDataLinks::LogEarnCurrency = &LogEarnCurrency;
    UserDataLinks::LogSpentCurrency = &LogSpentCurrency;
    // Adapts a logger that takes a product's configuration to a hook that takes only its code. The
    // returned lambda holds the function pointer by value, so it stays valid after Register
    // returns.
    auto product = [](void (*log)(const IAPProductConfig&)) {
        return [log](IAP_PRODUCT code) {
            // Looked up on each call and not in Register, so the configuration may be loaded after
            // the hooks are installed.
            const IAPSystem* iap =
                ConfigManager::Peek() ? ConfigManager::Peek()->IAPSystemCfg.get() : nullptr;
            // A code without a configured product, or a missing configuration, logs nothing.
            if (const IAPProductConfig* config = iap ? iap->GetIAP(code) : nullptr) log(*config);
        };
    };
    UserDataLinks::LogRevenueFromIAP = product(&LogRevenueFromIAP);
    UserDataLinks::LogFirstIAP = product(&LogFirstIAP);
}
