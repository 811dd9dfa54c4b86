#pragma once

#include <functional>
#include <string>

#include "game/config/enums/ShowResult.h"

// What a native rewarded-video plugin would call back; nothing in the game
// creates one (only GoogleReward::ShowVideo takes it).
class RewardCallBack {
  public:
    std::function<void(ShowResult)> OnRewarded;

    // 0 Finished, 1 Skipped, anything else Failed.
    void OnReward(int billResponse);
    void onError(const std::string& errorMessage);
};
