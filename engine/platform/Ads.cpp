/*
 * Simulates an ad service from one process-wide state that the setters change and the Show and
 * Load methods read. Requests return before their events are delivered: these go through Later
 * into ServiceQueue and reach the listener by EmitRewarded or EmitInterstitial. Reset starts a new
 * generation, which silences callbacks still waiting from the previous one.
 */
#include "engine/platform/Ads.h"

#include "engine/platform/ServiceQueue.h"

namespace engine {

namespace {

struct AdsState {
    bool rewarded = true;
    // Fill decides what the next load yields; loaded says whether an interstitial can be shown
    // now.
    bool interstitialFill = true;
    bool interstitialLoaded = true;
    AdOutcome outcome = AdOutcome::Finished;
    double showSeconds = 2.0;
    std::vector<std::string> shown;
    int inits = 0;
    int loads = 0;
    std::string userId;
    Ads::RewardedListener onRewarded;
    Ads::InterstitialListener onInterstitial;
};

AdsState& State() {
    static AdsState s;
    return s;
}

// Bumped by Reset, so that events of a test's earlier showings never arrive.
int& Generation() {
    static int generation = 0;
    return generation;
}

void Later(double seconds, std::function<void()> fn) {
    const int generation = Generation();
    // The number is taken when scheduling and compared when running: a callback made in generation
    // 3 does nothing once Reset has moved to 4.
    auto guarded = [generation, fn = std::move(fn)] {
        if (generation == Generation()) fn();
    };
    if (seconds > 0) {
        ServiceQueue::After(seconds, std::move(guarded));
    } else {
        ServiceQueue::Post(std::move(guarded));
    }
}

}  // namespace

void Ads::Init(const std::string& /*appKey*/, bool /*rewardedUnit*/, bool /*interstitialUnit*/) {
    ++State().inits;
}

int Ads::Inits() {
    return State().inits;
}

void Ads::SetUserId(const std::string& id) {
    State().userId = id;
}

const std::string& Ads::UserId() {
    return State().userId;
}

void Ads::SetRewardedListener(RewardedListener listener) {
    State().onRewarded = std::move(listener);
}

void Ads::SetInterstitialListener(InterstitialListener listener) {
    State().onInterstitial = std::move(listener);
}

void Ads::ApplicationPause(bool /*paused*/) {}

bool Ads::RewardedReady() {
    return State().rewarded;
}

bool Ads::InterstitialReady() {
    return State().interstitialLoaded;
}

void Ads::LoadInterstitial() {
    ++State().loads;
    Later(0, [] {
        AdsState& s = State();
        // Fill is read when the callback runs, so a SetFill made after the request still counts.
        s.interstitialLoaded = s.interstitialFill;
        EmitInterstitial(s.interstitialFill ? InterstitialEvent::Ready : InterstitialEvent::LoadFailed);
    });
}

int Ads::InterstitialLoads() {
    return State().loads;
}

void Ads::ShowRewarded(const std::string& placement) {
    AdsState& s = State();
    // An unfilled request is not added to shown, whereas one that fails through the outcome below
    // is.
    if (!s.rewarded) {
        Later(0, [placement] { EmitRewarded(RewardedEvent::ShowFailed, placement); });
        return;
    }
    s.shown.push_back("rewarded:" + placement);
    // Copied now, so that a SetOutcome during the showing affects only later ads.
    const AdOutcome outcome = s.outcome;
    if (outcome == AdOutcome::Failed) {
        Later(0, [placement] { EmitRewarded(RewardedEvent::ShowFailed, placement); });
        return;
    }
    Later(0, [placement] {
        EmitRewarded(RewardedEvent::Opened, placement);
        EmitRewarded(RewardedEvent::Started, placement);
    });
    Later(s.showSeconds, [placement, outcome] {
        if (outcome == AdOutcome::Finished) {
            EmitRewarded(RewardedEvent::Ended, placement);
            // Rewarded comes before Closed, so a listener can already tell at Closed whether the
            // reward was earned.
            EmitRewarded(RewardedEvent::Rewarded, placement);
        }
        EmitRewarded(RewardedEvent::Closed, placement);
        EmitRewarded(RewardedEvent::AvailabilityChanged, placement);
    });
}

void Ads::ShowInterstitial(const std::string& placement) {
    AdsState& s = State();
    if (!s.interstitialLoaded || s.outcome == AdOutcome::Failed) {
        // A showing that fails by outcome is recorded but leaves the interstitial loaded, so it
        // can be shown again.
        if (s.interstitialLoaded) s.shown.push_back("interstitial:" + placement);
        Later(0, [] { EmitInterstitial(InterstitialEvent::ShowFailed); });
        return;
    }
    s.shown.push_back("interstitial:" + placement);
    // Used up at once: InterstitialReady stays false until a filled load completes, or SetFill or
    // Reset restores it.
    s.interstitialLoaded = false;
    const AdOutcome outcome = s.outcome;
    Later(0, [outcome] {
        EmitInterstitial(InterstitialEvent::Opened);
        if (outcome == AdOutcome::Finished) EmitInterstitial(InterstitialEvent::ShowSucceeded);
    });
    Later(s.showSeconds, [] { EmitInterstitial(InterstitialEvent::Closed); });
}

void Ads::SetFill(bool rewarded, bool interstitial) {
    State().rewarded = rewarded;
    State().interstitialFill = interstitial;
    // Takes effect without a load, so SetFill(true, false) makes InterstitialReady false
    // immediately, and the next load reports LoadFailed.
    State().interstitialLoaded = interstitial;
}

void Ads::SetOutcome(AdOutcome outcome) {
    State().outcome = outcome;
}

AdOutcome Ads::Outcome() {
    return State().outcome;
}

void Ads::SetShowSeconds(double seconds) {
    State().showSeconds = seconds < 0.0 ? 0.0 : seconds;
}

double Ads::ShowSeconds() {
    return State().showSeconds;
}

const std::vector<std::string>& Ads::Shown() {
    return State().shown;
}

void Ads::EmitRewarded(RewardedEvent event, const std::string& placement) {
    // Called through a copy, so a listener may replace or clear itself while it runs.
    RewardedListener listener = State().onRewarded;
    if (listener) listener(event, State().rewarded, placement);
}

void Ads::EmitInterstitial(InterstitialEvent event) {
    InterstitialListener listener = State().onInterstitial;
    if (listener) listener(event);
}

void Ads::Reset() {
    ++Generation();
    // The listeners belong to whoever set them (they unset them when they go).
    AdsState fresh;
    fresh.onRewarded = std::move(State().onRewarded);
    fresh.onInterstitial = std::move(State().onInterstitial);
    // The listeners had to be moved out first, because this overwrites the whole state; counters,
    // the shown list and the user id return to their defaults.
    State() = std::move(fresh);
}

}  // namespace engine
