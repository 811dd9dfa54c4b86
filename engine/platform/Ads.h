#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// How a shown ad ends (tests choose it).
enum class AdOutcome { Failed, Skipped, Finished };
// What the mediation service reports about rewarded videos and interstitials.
enum class RewardedEvent { Opened, Started, Ended, Rewarded, AvailabilityChanged, ShowFailed, Closed };
enum class InterstitialEvent { Ready, LoadFailed, Opened, ShowSucceeded, ShowFailed, Closed, Clicked };

// The ads mediation service as a local stand-in. Rewarded videos are
// available while filled; an interstitial is loaded on request when filled
// (one is loaded at start) and used up by its showing. A showing reports
// its events later on the main thread (ServiceQueue): a video opens and
// starts, then after ShowSeconds of real time ends, rewards and closes
// (Finished), only closes (Skipped), or fails to show at once (Failed); an
// interstitial opens and shows, or closes without showing (Skipped). Tests
// can also report any event themselves (EmitRewarded, EmitInterstitial).
// Main thread only.
class Ads {
  public:
    using RewardedListener = std::function<void(RewardedEvent, bool available, const std::string& placement)>;
    using InterstitialListener = std::function<void(InterstitialEvent)>;

    // The service set up with the app key (never logged) and its ad units.
    static void Init(const std::string& appKey, bool rewardedUnit, bool interstitialUnit);
    static int Inits();
    static void SetUserId(const std::string& id);
    static const std::string& UserId();
    static void SetRewardedListener(RewardedListener listener);
    static void SetInterstitialListener(InterstitialListener listener);
    static void ApplicationPause(bool paused);

    static bool RewardedReady();
    static bool InterstitialReady();
    // Loads an interstitial: Ready when filled, else LoadFailed (next pass).
    static void LoadInterstitial();
    static int InterstitialLoads();
    static void ShowRewarded(const std::string& placement);
    static void ShowInterstitial(const std::string& placement);

    // Whether each kind has an ad to give (both true at start); an
    // interstitial filled here counts as loaded at once.
    static void SetFill(bool rewarded, bool interstitial);
    // The outcome of every ad shown from now on.
    static void SetOutcome(AdOutcome outcome);
    static AdOutcome Outcome();
    // Real seconds an ad stays on screen before its outcome (2 at start).
    static void SetShowSeconds(double seconds);
    static double ShowSeconds();
    // Placements shown so far, oldest first ("rewarded:<p>", "interstitial:<p>").
    static const std::vector<std::string>& Shown();
    // Tests: the service reports an event now.
    static void EmitRewarded(RewardedEvent event, const std::string& placement = "");
    static void EmitInterstitial(InterstitialEvent event);
    // Back to the state at start (tests), the listeners kept; events of
    // earlier showings are dropped.
    static void Reset();
};

}  // namespace engine
