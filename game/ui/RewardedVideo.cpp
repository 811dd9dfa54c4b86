/*
 * Runs a rewarded-ad request from the click to the reward. ShowVideoAds stores the callback in
 * Context and tries the ad sources in turn; whichever one shows reports to HandleShowResult, which
 * logs the outcome and runs the stored callback for a finished ad. Register makes both steps
 * reachable through ContextLinks.
 */
#include "game/ui/RewardedVideo.h"

#include <utility>

#include "engine/platform/Log.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/config/enums/VideoReason.h"
#include "game/core/Context.h"
#include "game/core/ContextLinks.h"
#include "game/online/AnalyticManager.h"
#include "game/online/KorvaIO.h"
#include "game/online/KorvaInterstitial.h"
#include "game/online/KorvaRewardAds.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupWarning.h"

void RewardedVideo::Register() {
    ContextLinks::ShowVideoAds = &ShowVideoAds;
    ContextLinks::HandleShowResult = &HandleShowResult;
}

void RewardedVideo::ShowVideoAds(const std::string& reason, std::function<void()> callback) {
    VideoReason known{};
    // An unknown reason is only logged; the request goes on with the text as its placement.
    if (!EnumTryParse(reason, known))
        engine::LogWarning("[Ads] \"" + reason + "\" names no video reason; shown under that placement");
    // There is one slot for the callback, so a new request replaces the one stored before. It is
    // filled before an ad is shown, because the result handler reads it from there.
    Context::callbackVideoFinished = std::move(callback);
    AnalyticManager::M_LogClickVideo(reason);
    if (!KorvaIO::IntenetAvaiable()) {
        AnalyticManager::M_LogRewardNoInternet(reason);
        PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::AdsNoInternet), 2.0f);
        return;
    }
    // Both facades are set up at login; a request before it sets them up here.
    KorvaRewardAds* video = KorvaRewardAds::Instance();
    if (video) video->InitData();
    if (video && video->IsReady()) {
        AnalyticManager::M_LogRewardShow(reason);
        // The lambda keeps its own copy of reason, since the result can arrive after the caller's
        // string is gone.
        video->Show(
            {}, [reason](ShowResult result) { HandleShowResult(result, reason); }, reason);
        return;
    }
    AnalyticManager::M_LogNoReward(reason);
    KorvaInterstitial* inter = KorvaInterstitial::Instance();
    if (inter) inter->InitData();
    if (inter && inter->IsReady()) {
        inter->ShowAd("interstitial_" + reason,
                      [reason](ShowResult result) { HandleShowResult(result, reason); });
        return;
    }
    AnalyticManager::M_LogNoRewardNoInterstitial(reason);
    AnalyticManager::M_LogNoInterstitial(reason);
    PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::AdsNoAds), 2.0f);
}

void RewardedVideo::HandleShowResult(ShowResult result, const std::string& reason) {
    switch (result) {
        // Failed and Skipped return here and never reach the callback; both Finished results break
        // out of the switch to it.
        case ShowResult::Failed:
            AnalyticManager::M_LogRewardFailed(reason);
            return;
        case ShowResult::Skipped:
            AnalyticManager::M_LogRewardSkipped(reason);
            return;
        case ShowResult::Finished:
            AnalyticManager::M_LogRewardSuccess(reason);
            break;
        case ShowResult::Finished_Inter:
            AnalyticManager::M_LogInterstitialSuccess(reason);
            break;
    }
    // Moved out first: the reward may start another request that sets a new one.
    std::function<void()> callback = std::move(Context::callbackVideoFinished);
    // A moved-from std::function has an unspecified state, so the slot is emptied explicitly, and
    // before the callback runs, or a request stored by the callback would be wiped.
    Context::callbackVideoFinished = nullptr;
    if (callback) callback();
}
