#pragma once

#include <functional>
#include <string>

#include "game/config/enums/ShowResult.h"
#include "game/core/SingletonDontDestroy.h"

// The interstitial provider: one watched to the end reports Finished_Inter.
class KorvaInterstitial : public SingletonDontDestroy<KorvaInterstitial> {
  public:
    bool IsReady() const;
    void ShowAd(const std::string& placement, std::function<void(ShowResult)> onResult);
};
