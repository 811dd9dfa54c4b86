#pragma once

#include <functional>
#include <string>

#include "game/config/enums/ShowResult.h"
#include "game/core/SingletonDontDestroy.h"

// The rewarded-video provider: a video is ready when the ad service has one
// loaded; a shown video reports Finished, Skipped or Failed.
class KorvaRewardAds : public SingletonDontDestroy<KorvaRewardAds> {
  public:
    bool IsReady() const;
    // Shows a video for reason: onOpen at once when it opens, onResult when it ends.
    void Show(std::function<void()> onOpen, std::function<void(ShowResult)> onResult,
              const std::string& reason);
};
