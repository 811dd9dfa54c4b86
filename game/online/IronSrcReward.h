#pragma once

#include <functional>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/platform/Ads.h"
#include "game/online/IAdsReward.h"

// The rewarded-video provider of the ads mediation service: it keeps the
// callbacks of the current showing and turns the service's video events
// into one result, handed over at the end of the frame.
class IronSrcReward : public engine::Behaviour, public IAdsReward {
  public:
    void Init(std::function<void()> OnAdsReady, std::function<void()> OnAdsClose) override;
    void Request() override;
    bool IsReady() override;
    void Show(std::function<void()> OnAdsOpen, std::function<void(ShowResult)> OnRewarded,
              const std::string& reason) override;
    void ApplicationPause(bool isPaused) override;

    // One event of the service.
    void OnVideoEvent(engine::RewardedEvent event, bool available);

    bool isRewarded = false;
    bool rewardBasedEventHandlersSet = false;
    std::string reason;

  protected:
    void OnDestroy() override;

  private:
    std::function<void()> OnAdsReady_;
    std::function<void()> OnAdsClose_;
    std::function<void()> OnAdsOpen_;
    std::function<void(ShowResult)> OnRewarded_;
};
