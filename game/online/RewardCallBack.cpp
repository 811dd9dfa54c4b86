/*
 * Turns a rewarded-video response code into a ShowResult and hands it to OnRewarded when one is
 * set; an error is just logged and does not reach OnRewarded.
 */
#include "game/online/RewardCallBack.h"

#include "engine/platform/Log.h"

void RewardCallBack::OnReward(int billResponse) {
    engine::Log("ENTER callback ShowVideoReward: " + std::to_string(billResponse));
    const ShowResult result = billResponse == 0   ? ShowResult::Finished
                              : billResponse == 1 ? ShowResult::Skipped
                                                  : ShowResult::Failed;
    if (OnRewarded) OnRewarded(result);
}

void RewardCallBack::onError(const std::string& errorMessage) {
    engine::Log("ENTER callback onError: " + errorMessage);
}
