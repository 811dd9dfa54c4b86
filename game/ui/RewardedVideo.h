#pragma once

#include <functional>
#include <string>

#include "game/config/enums/ShowResult.h"

// The rewarded-video request of the run state (Context forwards to it
// through ContextLinks, set by Register when the UI sets its links).
class RewardedVideo {
  public:
    RewardedVideo() = delete;

    static void Register();

    // A video when one is ready, else an interstitial, else (or without
    // internet) a 2-second warning. The callback (kept in
    // Context::callbackVideoFinished) runs only for a video or an
    // interstitial watched to the end.
    static void ShowVideoAds(const std::string& reason, std::function<void()> callback);
    static void HandleShowResult(ShowResult result, const std::string& reason);
};
