#pragma once

#include <functional>
#include <string>

#include "engine/platform/Ads.h"
#include "game/config/enums/ShowResult.h"
#include "game/core/SingletonDontDestroy.h"

// The interstitial facade: loads one ad at a time (after a load failure it
// retries every 2 s of game time, at most 20 times until an ad closes), and
// hands each showing's one result to the caller at the end of the frame:
// Finished_Inter when it was shown, else Skipped or Failed. While one is
// open the game clock stands still; its close gives back the time scale it
// found.
class KorvaInterstitial : public SingletonDontDestroy<KorvaInterstitial> {
  public:
    // Once: the service set up for interstitials, then a load.
    void InitData();
    void RequestAd();
    bool IsReady() const;
    // Not ready: nothing is shown and no callback runs.
    void ShowAd(const std::string& placement, std::function<void(ShowResult)> onResult);
    void ShowAd();

    // One event of the service.
    void OnAdEvent(engine::InterstitialEvent event);

    int adRequestCount = 0;
    bool isRewarded = false;
    bool isInit = false;

  protected:
    void OnDestroy() override;

  private:
    std::function<void(ShowResult)> OnRewarded_;
    // The time scale an open interstitial stopped; none while none is open.
    float scaleBefore_ = 1.0f;
    bool holdsTime_ = false;
};
