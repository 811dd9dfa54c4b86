/*
 * Passes rewarded-video calls to one provider component, which is created by whichever call needs
 * it first. Show, Request and IsReady fall back to Init when there is no provider yet. Closing an
 * ad leads through OnAdsClose to a new Request, so the next video is asked for without the
 * caller's help.
 */
#include "game/online/KorvaRewardAds.h"

#include <algorithm>
#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "game/online/GoogleReward.h"
#include "game/online/IronSrcReward.h"

void KorvaRewardAds::InitData() {
    if (isInitAd) return;
    isInitAd = true;
    Init();
    // The loop checks once at the start and has no end of its own; isInitAd keeps a second one
    // from starting.
    StartRoutine([]() -> engine::Routine {
        for (;;) {
            if (!GoogleReward::IsReady()) GoogleReward::LoadVideo();
            co_await engine::WaitRealtime(10.0);
        }
    });
}

void KorvaRewardAds::Init() {
    if (isInit) return;
    IronSrcReward* provider = gameObject()->AddComponent<IronSrcReward>();
    // Must be set before Request below: with a null provider, Request would call Init again while
    // isInit is still false, without end.
    provider_ = provider;
    provider_->Init([this] { OnAdsReady(); }, [this] { OnAdsClose(); });
    Request();
    isInit = true;
}

void KorvaRewardAds::Show(std::function<void()> onOpen, std::function<void(ShowResult)> onResult,
                          const std::string& reason) {
    if (!provider_) {
        Init();
        return;
    }
    // Spaces become underscores in a copy, so "double coins" is shown as "double_coins".
    std::string placement = reason;
    std::replace(placement.begin(), placement.end(), ' ', '_');
    provider_->Show(std::move(onOpen), std::move(onResult), placement);
}

void KorvaRewardAds::Request() {
    if (!provider_) {
        Init();
        return;
    }
    provider_->Request();
}

bool KorvaRewardAds::IsReady() {
    if (!provider_) Init();
    if (provider_->IsReady()) return true;
    Request();
    return false;
}

void KorvaRewardAds::OnApplicationPause(bool paused) {
    if (provider_) provider_->ApplicationPause(paused);
}
