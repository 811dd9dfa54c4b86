#pragma once

#include <functional>
#include <string>

#include "game/config/enums/ShowResult.h"
#include "game/core/SingletonDontDestroy.h"

class IAdsReward;

// The rewarded-video facade: set up once at login (InitData), it delegates
// to its provider (IronSrcReward, added to its own object on first use) and
// hands each showing's one result to the caller at the end of the frame.
class KorvaRewardAds : public SingletonDontDestroy<KorvaRewardAds> {
  public:
    // Once: Init, then the routine that polls the stub provider every 10 s of real time.
    void InitData();
    // Once: adds the provider and asks it for a video.
    void Init();
    // Without a provider only Init runs (nothing is shown, no callback).
    void Show(std::function<void()> onOpen, std::function<void(ShowResult)> onResult,
              const std::string& reason);
    void Request();
    // Without a provider Init runs first; not ready: a request and false.
    bool IsReady();
    IAdsReward* Provider() const { return provider_; }

    bool isInitAd = false;
    bool isInit = false;

  protected:
    void OnApplicationPause(bool paused) override;

  private:
    void OnAdsReady() {}
    void OnAdsClose() { Request(); }

    IAdsReward* provider_ = nullptr;
};
