/*
 * Takes interstitial ads from loading to a result. InitData registers OnAdEvent as the listener
 * and asks for the first ad; after that the service's events drive the work: ShowSucceeded marks
 * the showing as seen, and Closed delivers the result, gives the clock back and asks for the next
 * ad. OnRewarded_, isRewarded and holdsTime_ carry the state of a showing from one event to the
 * next.
 */
#include "game/online/KorvaInterstitial.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/routines/Routine.h"
#include "engine/time/Time.h"
#include "game/config/GameConst.h"
#include "game/online/AdPlayback.h"
#include "game/online/PlatformKeys.h"

void KorvaInterstitial::InitData() {
    if (isInit) return;
    isInit = true;
    engine::Log("Init Interstitial");
    engine::Ads::Init(PlatformKeys::AdsAppKey(), false, true);
    engine::Ads::SetInterstitialListener([this](engine::InterstitialEvent event) { OnAdEvent(event); });
    RequestAd();
}

void KorvaInterstitial::OnDestroy() {
    // The listener captured this, so it has to go before the object does; a later event would
    // otherwise call into a destroyed object.
    if (isInit) engine::Ads::SetInterstitialListener(nullptr);
    if (holdsTime_) engine::Time::SetTimeScale(scaleBefore_);
}

void KorvaInterstitial::RequestAd() {
    if (!engine::Ads::InterstitialReady()) engine::Ads::LoadInterstitial();
}

bool KorvaInterstitial::IsReady() const {
    return engine::Ads::InterstitialReady();
}

void KorvaInterstitial::ShowAd(const std::string& placement, std::function<void(ShowResult)> onResult) {
    if (!IsReady()) return;
    OnRewarded_ = std::move(onResult);
    isRewarded = false;
    if (engine::Ads::InterstitialReady()) engine::Ads::ShowInterstitial(placement);
}

void KorvaInterstitial::ShowAd() {
    if (IsReady()) engine::Ads::ShowInterstitial("");
}

void KorvaInterstitial::OnAdEvent(engine::InterstitialEvent event) {
    using E = engine::InterstitialEvent;
    switch (event) {
        case E::Ready:
        case E::Clicked:
            break;
        case E::Opened:
            // Only the first Opened saves the scale. A second one would find the clock at 0 and
            // save that, and Closed would then leave the game frozen.
            if (!holdsTime_) {
                scaleBefore_ = engine::Time::timeScale();
                holdsTime_ = true;
            }
            engine::Time::SetTimeScale(0.0f);
            break;
        case E::ShowSucceeded:
            // Closed picks its result by this flag, so it has to be set before Closed arrives;
            // without it the showing counts as Skipped.
            isRewarded = true;
            break;
        case E::ShowFailed:
            AdPlayback::Deliver(*this, OnRewarded_, ShowResult::Failed);
            isRewarded = false;
            break;
        case E::Closed:
            AdPlayback::Deliver(*this, OnRewarded_,
                                isRewarded ? ShowResult::Finished_Inter : ShowResult::Skipped);
            isRewarded = false;
            adRequestCount = 0;
            if (holdsTime_) {
                engine::Time::SetTimeScale(scaleBefore_);
                holdsTime_ = false;
            }
            RequestAd();
            break;
        case E::LoadFailed:
            if (adRequestCount < GameConst::NUMBER_REQUEST_INTERSTITIAL_FAIL) {
                adRequestCount += 1;
                StartRoutine([this]() -> engine::Routine {
                    co_await engine::Wait(GameConst::TIME_DELAY_INTERSTITIAL);
                    RequestAd();
                });
            }
            break;
    }
}
