#include "engine/platform/Ads.h"

namespace engine {

namespace {

struct AdsState {
    bool rewarded = true;
    bool interstitial = true;
    AdOutcome outcome = AdOutcome::Finished;
    double showSeconds = 2.0;
    std::vector<std::string> shown;
};

AdsState& State() {
    static AdsState s;
    return s;
}

}  // namespace

bool Ads::RewardedReady() {
    return State().rewarded;
}

bool Ads::InterstitialReady() {
    return State().interstitial;
}

void Ads::SetFill(bool rewarded, bool interstitial) {
    State().rewarded = rewarded;
    State().interstitial = interstitial;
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

AdOutcome Ads::Show(bool rewarded, const std::string& placement) {
    AdsState& s = State();
    if (rewarded ? !s.rewarded : !s.interstitial) return AdOutcome::Failed;
    s.shown.push_back((rewarded ? "rewarded:" : "interstitial:") + placement);
    return s.outcome;
}

const std::vector<std::string>& Ads::Shown() {
    return State().shown;
}

void Ads::Reset() {
    State() = AdsState{};
}

}  // namespace engine
