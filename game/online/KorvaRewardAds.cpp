#include "game/online/KorvaRewardAds.h"

#include <utility>

#include "engine/platform/Ads.h"
#include "game/online/AdPlayback.h"

bool KorvaRewardAds::IsReady() const {
    return engine::Ads::RewardedReady();
}

void KorvaRewardAds::Show(std::function<void()> onOpen, std::function<void(ShowResult)> onResult,
                          const std::string& reason) {
    if (IsReady() && onOpen) onOpen();
    AdPlayback::Play(*this, true, reason, ShowResult::Finished, std::move(onResult));
}
