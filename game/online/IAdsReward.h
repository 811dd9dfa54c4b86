#pragma once

#include <functional>
#include <string>

#include "game/config/enums/ShowResult.h"

// A rewarded-video provider behind KorvaRewardAds.
class IAdsReward {
  public:
    virtual ~IAdsReward() = default;
    virtual void Init(std::function<void()> OnAdsReady, std::function<void()> OnAdsClose) = 0;
    virtual void Request() = 0;
    virtual bool IsReady() = 0;
    // Not ready: nothing is shown and no callback runs.
    virtual void Show(std::function<void()> OnAdsOpen, std::function<void(ShowResult)> OnRewarded,
                      const std::string& reason) = 0;
    virtual void ApplicationPause(bool isPaused) = 0;
};
