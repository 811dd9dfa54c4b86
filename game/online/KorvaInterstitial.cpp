#include "game/online/KorvaInterstitial.h"

#include <utility>

#include "engine/platform/Ads.h"
#include "game/online/AdPlayback.h"

bool KorvaInterstitial::IsReady() const {
    return engine::Ads::InterstitialReady();
}

void KorvaInterstitial::ShowAd(const std::string& placement, std::function<void(ShowResult)> onResult) {
    AdPlayback::Play(*this, false, placement, ShowResult::Finished_Inter, std::move(onResult));
}
