#pragma once

#include <string>
#include <vector>

namespace engine {

// How a shown ad ended.
enum class AdOutcome { Failed, Skipped, Finished };

// The phone's ad services as a local stand-in: a rewarded video and an
// interstitial, each either filled (ready) or not, shown for a while and
// then ending with the outcome set here (Finished unless tests say
// otherwise). It only keeps state; the caller waits ShowSeconds and reports.
// Main thread only.
class Ads {
  public:
    static bool RewardedReady();
    static bool InterstitialReady();
    // Whether each kind has an ad loaded (both true at start).
    static void SetFill(bool rewarded, bool interstitial);
    // The outcome of every ad shown from now on.
    static void SetOutcome(AdOutcome outcome);
    static AdOutcome Outcome();
    // Real seconds an ad stays on screen before its outcome (2 at start).
    static void SetShowSeconds(double seconds);
    static double ShowSeconds();
    // Records a shown ad under its placement and gives its outcome; Failed
    // when that kind has no ad loaded.
    static AdOutcome Show(bool rewarded, const std::string& placement);
    // Placements shown so far, oldest first ("rewarded:<p>", "interstitial:<p>").
    static const std::vector<std::string>& Shown();
    // Back to the state at start (tests).
    static void Reset();
};

}  // namespace engine
