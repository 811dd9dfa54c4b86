/*
 * Turns the events of a rewarded video into one result for the caller. Init comes first, since it
 * registers the listener that feeds OnVideoEvent; Show then stores the callbacks and starts the
 * video. Events during playback set isRewarded, and Closed turns that flag into Finished or
 * Skipped, while ShowFailed reports Failed without looking at it.
 */
#include "game/online/IronSrcReward.h"

#include <utility>

#include "game/online/AdPlayback.h"
#include "game/online/GoogleReward.h"
#include "game/online/PlatformKeys.h"

// Takes effect once per object: a second call returns at once and the first pair of callbacks
// stays.
void IronSrcReward::Init(std::function<void()> OnAdsReady, std::function<void()> OnAdsClose) {
    if (rewardBasedEventHandlersSet) return;
    rewardBasedEventHandlersSet = true;
    OnAdsReady_ = std::move(OnAdsReady);
    OnAdsClose_ = std::move(OnAdsClose);
    engine::Ads::Init(PlatformKeys::AdsAppKey(), true, true);
    engine::Ads::SetRewardedListener([this](engine::RewardedEvent event, bool available, const std::string&) {
        OnVideoEvent(event, available);
    });
    GoogleReward::Init();
}

void IronSrcReward::OnDestroy() {
    // The listener holds this object's pointer, so it must not outlive the object. The flag keeps
    // an object that never ran Init from removing a listener it did not set.
    if (rewardBasedEventHandlersSet) engine::Ads::SetRewardedListener(nullptr);
}

void IronSrcReward::Request() {
    // The service loads videos by itself; only the stub provider is asked.
    if (!GoogleReward::IsReady()) GoogleReward::LoadVideo();
}

bool IronSrcReward::IsReady() {
    return engine::Ads::RewardedReady();
}

void IronSrcReward::Show(std::function<void()> OnAdsOpen, std::function<void(ShowResult)> OnRewarded,
                         const std::string& showReason) {
    reason = showReason;
    if (!IsReady()) return;
    OnAdsOpen_ = std::move(OnAdsOpen);
    OnRewarded_ = std::move(OnRewarded);
    // A flag left over from an earlier video must not count for this one.
    isRewarded = false;
    if (engine::Ads::RewardedReady()) engine::Ads::ShowRewarded(reason);
}

void IronSrcReward::ApplicationPause(bool isPaused) {
    engine::Ads::ApplicationPause(isPaused);
}

void IronSrcReward::OnVideoEvent(engine::RewardedEvent event, bool available) {
    using E = engine::RewardedEvent;
    switch (event) {
        case E::Opened:
        case E::Started:
            isRewarded = false;
            break;
        // Reaching the end counts even when no Rewarded event follows: Started, Ended, Closed
        // gives Finished, while Started, Closed gives Skipped.
        case E::Ended:
        case E::Rewarded:
            isRewarded = true;
            break;
        case E::AvailabilityChanged:
            if (available && OnAdsReady_) OnAdsReady_();
            break;
        case E::ShowFailed:
            AdPlayback::Deliver(*this, OnRewarded_, ShowResult::Failed);
            isRewarded = false;
            break;
        case E::Closed:
            AdPlayback::Deliver(*this, OnRewarded_, isRewarded ? ShowResult::Finished : ShowResult::Skipped);
            if (OnAdsClose_) OnAdsClose_();
            isRewarded = false;
            break;
    }
}
