#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Ads.h"
#include "engine/time/Time.h"
#include "game/online/KorvaInterstitial.h"
#include "game/online/KorvaRewardAds.h"
#include "support/HeadlessApp.h"

using engine::Ads;
using engine::InterstitialEvent;
using engine::RewardedEvent;

namespace {

// Holds the results in the order they arrive and gives a showing a fixed length of one second,
// which the step times in the tests are chosen to exceed.
class AdFacadesTest : public testing_support::HeadlessTest {
  protected:
    void SetUp() override {
        Ads::Reset();
        Ads::SetShowSeconds(1.0);
    }
    void TearDown() override { Ads::Reset(); }

    std::vector<ShowResult> results;
    // The callback holds a pointer to the fixture, so it must not be run after the test has ended.
    std::function<void(ShowResult)> Record() {
        return [this](ShowResult r) { results.push_back(r); };
    }
};

}  // namespace

// The service's events of one showing decide its one result, handed over at
// the end of the frame the closing (or failing) event came in.
TEST_F(AdFacadesTest, EventSequencesGiveOneResultAtTheEndOfTheFrame) {
    struct Case {
        const char* what;
        std::vector<RewardedEvent> video;  // empty: an interstitial case
        std::vector<InterstitialEvent> interstitial;
        // No value means that the showing is still open and the caller must have heard nothing
        // yet.
        std::optional<ShowResult> result;
    };
    using R = RewardedEvent;
    using I = InterstitialEvent;
    // Opening starts the count afresh, so a reward that came before it is forgotten and the close
    // gives Skipped. For an interstitial, the close counts as finished only after ShowSucceeded;
    // opening alone is not enough.
    const Case cases[] = {
        {"video rewarded then closed",
         {R::Opened, R::Started, R::Rewarded, R::Closed},
         {},
         ShowResult::Finished},
        {"video ended then closed", {R::Opened, R::Started, R::Ended, R::Closed}, {}, ShowResult::Finished},
        {"video closed early", {R::Opened, R::Started, R::Closed}, {}, ShowResult::Skipped},
        {"video rewarded, then reopened and closed",
         {R::Rewarded, R::Opened, R::Closed},
         {},
         ShowResult::Skipped},
        {"video failed to show", {R::ShowFailed}, {}, ShowResult::Failed},
        {"video still open", {R::Opened, R::Started, R::Ended}, {}, std::nullopt},
        {"interstitial shown and closed",
         {},
         {I::Opened, I::ShowSucceeded, I::Closed},
         ShowResult::Finished_Inter},
        {"interstitial closed unshown", {}, {I::Opened, I::Closed}, ShowResult::Skipped},
        {"interstitial failed", {}, {I::ShowFailed}, ShowResult::Failed},
        {"interstitial clicked, still open", {}, {I::Opened, I::ShowSucceeded, I::Clicked}, std::nullopt},
    };
    KorvaRewardAds* video = KorvaRewardAds::Instance();
    KorvaInterstitial* inter = KorvaInterstitial::Instance();
    // Initialised once for all the cases, so each case also shows that the one before it left
    // nothing behind in the facade.
    video->InitData();
    inter->InitData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        results.clear();
        if (!c.video.empty()) {
            video->Show({}, Record(), "FREEBIE");
            Ads::Reset();  // the stand-in's own events of the showing are dropped: only these come
            for (RewardedEvent e : c.video) Ads::EmitRewarded(e, "FREEBIE");
        } else {
            inter->ShowAd("interstitial_FREEBIE", Record());
            // The reset comes after ShowAd, so the showing is already under way in the facade,
            // which still hears the events emitted below.
            Ads::Reset();
            for (InterstitialEvent e : c.interstitial) Ads::EmitInterstitial(e);
        }
        EXPECT_TRUE(results.empty());  // never inside the service's event
        app.Step();
        if (c.result) {
            EXPECT_EQ(results, std::vector<ShowResult>{*c.result});
        } else {
            EXPECT_TRUE(results.empty());
        }
        // Closes a showing that the case left open, so the next case does not start with one
        // pending. The result this brings is cleared at the top of the loop.
        if (!c.result) (c.video.empty() ? Ads::EmitInterstitial(I::Closed) : Ads::EmitRewarded(R::Closed));
        app.Step();
    }
}

TEST_F(AdFacadesTest, ARepeatedCloseOrFailurePaysOnce) {
    KorvaRewardAds* video = KorvaRewardAds::Instance();
    KorvaInterstitial* inter = KorvaInterstitial::Instance();
    video->InitData();
    inter->InitData();
    video->Show({}, Record(), "FREEBIE");
    Ads::Reset();
    Ads::EmitRewarded(RewardedEvent::Rewarded);
    Ads::EmitRewarded(RewardedEvent::Closed);
    // The second close and the failure come before any frame has been stepped, so the first result
    // must already be fixed while it waits to be handed over.
    Ads::EmitRewarded(RewardedEvent::Closed);
    Ads::EmitRewarded(RewardedEvent::ShowFailed);
    inter->ShowAd("interstitial_FREEBIE", Record());
    Ads::Reset();
    Ads::EmitInterstitial(InterstitialEvent::ShowSucceeded);
    Ads::EmitInterstitial(InterstitialEvent::Closed);
    Ads::EmitInterstitial(InterstitialEvent::Closed);
    // More frames than one, so that a second payment put off to a later frame would show up too.
    app.StepFrames(3);
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Finished, ShowResult::Finished_Inter}));
}

TEST_F(AdFacadesTest, AShowingPlayedByTheServiceEndsAfterItsSecondsAndFreesTheGameClockAsFound) {
    KorvaInterstitial* inter = KorvaInterstitial::Instance();
    inter->InitData();
    engine::Time::SetTimeScale(0.4f);  // slow motion before the ad
    inter->ShowAd("interstitial_AUTO_PLAY", Record());
    app.StepFrames(2);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // the game stands still under the ad
    EXPECT_TRUE(results.empty());
    // The showing ends although the time scale is 0, so its one second does not run on game time.
    app.StepSeconds(1.1);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished_Inter});
    // The scale found before the ad comes back, not a plain 1.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.4f);
    EXPECT_EQ(Ads::Shown(), std::vector<std::string>{"interstitial:interstitial_AUTO_PLAY"});
    // The time scale is global, so the slow motion is undone before the next showing.
    engine::Time::SetTimeScale(1.0f);

    // A reason with spaces reaches the service with underscores.
    KorvaRewardAds::Instance()->InitData();
    KorvaRewardAds::Instance()->Show({}, Record(), "REFRESH BLACK MARKET");
    app.StepSeconds(1.1);
    EXPECT_EQ(Ads::Shown().back(), "rewarded:REFRESH_BLACK_MARKET");
    EXPECT_EQ(results.back(), ShowResult::Finished);
}

TEST_F(AdFacadesTest, TwentyLoadFailuresStopTheRetriesUntilAnAdCloses) {
    // The first flag is for rewarded videos and the second for interstitials: here interstitial
    // loads fail.
    Ads::SetFill(true, false);
    KorvaInterstitial* inter = KorvaInterstitial::Instance();
    inter->InitData();
    // Twenty retries at 2 s apart take about 40 s, so 120 s leaves room for some forty more if the
    // limit did not hold.
    app.StepSeconds(120);                     // a retry every 2 s of game time
    EXPECT_EQ(Ads::InterstitialLoads(), 21);  // the first load and 20 retries
    EXPECT_EQ(inter->adRequestCount, 20);
    EXPECT_FALSE(inter->IsReady());
    app.StepSeconds(30);
    EXPECT_EQ(Ads::InterstitialLoads(), 21);

    // The service loads one by itself; a close then resets the count and reloads.
    Ads::SetFill(true, true);
    inter->ShowAd("interstitial_FREEBIE", Record());
    app.StepSeconds(1.1);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished_Inter});
    EXPECT_EQ(inter->adRequestCount, 0);
    // The close asks for one new load, which makes 21 + 1 = 22.
    EXPECT_EQ(Ads::InterstitialLoads(), 22);
    app.Step();
    EXPECT_TRUE(inter->IsReady());
}

TEST_F(AdFacadesTest, ARewardedFacadeAskedBeforeItsSetUpMakesItsProviderOnTheSpot) {
    Ads::SetFill(false, true);
    KorvaRewardAds* video = KorvaRewardAds::Instance();
    EXPECT_EQ(video->Provider(), nullptr);
    // Asking for readiness has a side effect: it makes the provider when there is none. The answer
    // is still false because rewarded loads are set to fail.
    EXPECT_FALSE(video->IsReady());
    EXPECT_NE(video->Provider(), nullptr);
    EXPECT_TRUE(video->isInit);
    // Not ready: nothing is shown and no result comes.
    video->Show({}, Record(), "FREEBIE");
    // Three times the length of a showing, so one that had started would have ended and left a
    // result. A caller that asks while no ad is ready gets no callback at all.
    app.StepSeconds(3);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(Ads::Shown().empty());
}
