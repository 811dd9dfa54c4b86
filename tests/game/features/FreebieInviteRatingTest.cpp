/*
 * Drives the freebie, invite and rating popups with simulated taps and checks the outcome in the
 * profile, on the labels and in the list of opened pages. The fixture replaces the ad and reward
 * links with recorders, so an ad stays pending until FinishAd runs its callback. Time is moved by
 * hand: a test advances the clock and then calls Tick, whose per-second event makes an open popup
 * look at the new time, while app steps run cool-downs and closing popups.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/ContextLinks.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/OtherData.h"
#include "game/data/ResourceData.h"
#include "game/data/UserDataLinks.h"
#include "game/features/FreebieItem.h"
#include "game/features/LocalInviteItem.h"
#include "game/features/PopupFreebie.h"
#include "game/features/PopupLocalInviteFriend.h"
#include "game/features/PopupRating.h"
#include "game/features/ProgressionLinks.h"
#include "game/features/RatingStarItem.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/PopupNotify.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIProgressBar.h"
#include "tests/game/features/FeatureFixture.h"

namespace {

// Returns a marker text for a null label or one without a Text component, so a comparison fails
// with a readable value instead of a crash.
std::string TextOf(const UILabel* label) {
    const auto* text = label ? label->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : std::string("<none>");
}

class LiveFeatureTest : public FeatureTest {
  protected:
    void SetUp() override {
        FeatureTest::SetUp();
        gui = GUIManager::Instance();
        // Stores the callback instead of running it, so a test decides when the video ends and can
        // look at the state in between.
        ContextLinks::ShowVideoAds = [this](const std::string& reason, std::function<void()> done) {
            adReasons.push_back(reason);
            ads.push_back(std::move(done));
        };
        // Records what is handed over for display. Whether the resources were really granted is
        // read from the profile.
        UserDataLinks::ShowReward = [this](const RewardList& r, const std::string&, float) {
            shown.push_back(r);
        };
        // A fixed morning hour keeps the two-hour invite wait, 10:00 to 12:00, clear of a change
        // of day.
        app.clock().SetLocal(engine::DateTime(2024, 1, 1, 10, 0, 0));
    }
    void TearDown() override {
        // The recorder captures this fixture, so the link has to be cleared before the fixture is
        // destroyed.
        ContextLinks::ShowVideoAds = nullptr;
        engine::Browser::ClearOpened();
        FeatureTest::TearDown();
    }
    // Ends the oldest pending ad. Its callback is moved out and its entry erased before the call,
    // so an ad requested from inside the callback finds the queue in order.
    void FinishAd() {
        ASSERT_FALSE(ads.empty());
        auto done = std::move(ads.front());
        ads.erase(ads.begin());
        done();
    }
    static void Tap(engine::Component* c) {
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(engine::ui::EventSystem::Tap(c->gameObject()).clicked) << c->gameObject()->name();
    }
    // Raises the event without moving the clock, so a change of time has to be made before the
    // call.
    static void Tick() { EventGlobalManager::Instance()->UpdateTimePerSecond.Raise(); }
    // Gives null when the panel is missing, has another type or is closed, so one null check
    // covers all three.
    template <typename T>
    T* Open(UI_PANEL id) {
        auto* p = dynamic_cast<T*>(gui->GetPanel(id));
        return p && p->IsOpen() ? p : nullptr;
    }

    GUIManager* gui = nullptr;
    std::vector<std::string> adReasons;
    std::vector<std::function<void()>> ads;
    std::vector<RewardList> shown;
};

// ---- freebie ----

std::vector<CLAIM_STATE> States(const PopupFreebie* popup) {
    std::vector<CLAIM_STATE> states;
    for (const auto& row : popup->activeItems) states.push_back(row->state);
    return states;
}

TEST_F(LiveFeatureTest, FreebieRowsAreClaimedInOrderOneAdEach) {
    using C = CLAIM_STATE;
    // The index counts the claimed rows: with 2, rows 0 and 1 are claimed, row 2 is next and rows
    // 3 and 4 are locked.
    profile->Other->FreebieIndex = 2;
    PopupFreebie* popup = PopupFreebie::Show();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->activeItems.size(), 5u);
    EXPECT_EQ(States(popup),
              (std::vector<C>{C::CLAIMED, C::CLAIMED, C::CLAIMABLE, C::UNCLAIMABLE, C::UNCLAIMABLE}));
    std::vector<std::string> labels;
    for (const auto& row : popup->activeItems) labels.push_back(TextOf(row->Label.get()));
    EXPECT_EQ(labels, (std::vector<std::string>{"Gift 1", "Gift 2", "Gift 3", "Gift 4", "Gift 5"}));
    EXPECT_EQ(TextOf(popup->activeItems[0]->QuantityLb.get()), "x20,000");

    // Taps on a claimed or a locked row ask for no ad; even a late ad of one grants nothing.
    popup->activeItems[0]->Claim();
    popup->activeItems[4]->Claim();
    EXPECT_TRUE(ads.empty());
    const std::int64_t gems = profile->GetResouces(RESOURCE::GEM);
    // Called directly to get past the check in Claim: the completion has to test the row's state
    // for itself.
    popup->activeItems[4]->OnAdsComplete();
    popup->activeItems[1]->OnAdsComplete();
    EXPECT_EQ(profile->Other->FreebieIndex, 2);
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), gems);

    // The claimable row: its ad, its reward, then 3, 2, 1 before the next row opens.
    FreebieItem* third = popup->activeItems[2].get();
    Tap(third->Interaction.get());
    EXPECT_EQ(adReasons, (std::vector<std::string>{"FREEBIE"}));
    FinishAd();
    EXPECT_EQ(profile->Other->FreebieIndex, 3);
    EXPECT_EQ(profile->GetResouces(RESOURCE::AUTO_PLAY_TICKET), 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(third->IsCoolingDown());
    EXPECT_EQ(TextOf(third->CoolDownText.get()), "3");
    // The row is already claimed, so the index stays at 3. Moving on to 4 would skip the fourth
    // gift.
    third->OnAdsComplete();  // the same ad reported twice
    EXPECT_EQ(profile->Other->FreebieIndex, 3);
    // 1.5 s of the 3 s are left and read as 2. Two more seconds pass the end, and the fourth row
    // becomes claimable.
    app.StepSeconds(1.5);
    EXPECT_EQ(TextOf(third->CoolDownText.get()), "2");
    app.StepSeconds(2);
    EXPECT_FALSE(third->IsCoolingDown());
    EXPECT_EQ(States(popup),
              (std::vector<C>{C::CLAIMED, C::CLAIMED, C::CLAIMED, C::CLAIMABLE, C::UNCLAIMABLE}));
}

TEST_F(LiveFeatureTest, TheFreebieLadderStartsAgainOnANewDayInTheRun) {
    using C = CLAIM_STATE;
    profile->Other->FreebieIndex = 5;
    PopupFreebie* popup = PopupFreebie::Show();
    EXPECT_EQ(States(popup), std::vector<C>(5, C::CLAIMED));
    // The popup is open when the day is reset, so its rows have to be redrawn without showing it
    // again.
    EventGlobalManager::Instance()->OnResetNewDay.Raise();
    app.Step();
    EXPECT_EQ(profile->Other->FreebieIndex, 0);
    EXPECT_EQ(States(popup),
              (std::vector<C>{C::CLAIMABLE, C::UNCLAIMABLE, C::UNCLAIMABLE, C::UNCLAIMABLE, C::UNCLAIMABLE}));
}

// ---- invites ----

TEST(InviteProgressTest, TheBarFillsByTiersReached) {
    EXPECT_FLOAT_EQ(PopupLocalInviteFriend::Progress(0, 4, false), 0.0f);
    // The tier index is divided by the gaps between tiers: index 2 of 4 gives 2 / 3. A single tier
    // has no gap to divide by, so there the reached flag alone picks empty or full.
    EXPECT_FLOAT_EQ(PopupLocalInviteFriend::Progress(2, 4, true), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(PopupLocalInviteFriend::Progress(0, 1, false), 0.0f);
    EXPECT_FLOAT_EQ(PopupLocalInviteFriend::Progress(0, 1, true), 1.0f);  // one tier: full once reached
}

TEST_F(LiveFeatureTest, ASharePerTwoHoursEarnsTheTiersEachOnce) {
    int shares = 0;
    // Runs the action at once, as if the share had succeeded, so the invite is counted before Tap
    // returns.
    UserDataLinks::DeviceShare = [&](std::function<void()> action) {
        ++shares;
        action();
    };
    // The remaining time counts from registration, so registering now leaves the full 14 days.
    profile->Other->RegisterTime = engine::Clock::Current()->Now();
    auto* popup = PopupLocalInviteFriend::Show();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->listItem.size(), 4u);
    EXPECT_EQ(TextOf(popup->eventRemainLb.get()), "14d");
    for (const auto& tier : popup->listItem) EXPECT_TRUE(tier->btnClaimDisable->activeSelf());
    EXPECT_EQ(TextOf(popup->listItem[1]->QuantityLb.get()), "3 friends invited");

    Tap(popup->btnInvite.get());
    EXPECT_EQ(shares, 1);
    EXPECT_EQ(profile->Other->LocalInvited, 1);
    EXPECT_FALSE(popup->btnInvite->gameObject()->activeSelf());
    EXPECT_TRUE(popup->waitObj->activeSelf());
    EXPECT_EQ(TextOf(popup->waitTimeLb.get()), "02:00:00");
    popup->SetInvited();  // refused during the wait
    EXPECT_EQ(profile->Other->LocalInvited, 1);

    LocalInviteItem* first = popup->listItem[0].get();
    ASSERT_TRUE(first->btnClaim->gameObject()->activeSelf());
    const std::int64_t gems = profile->GetResouces(RESOURCE::GEM);
    Tap(first->btnClaim.get());
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), gems + 100);
    EXPECT_FALSE(first->btnClaim->gameObject()->activeSelf());
    // The button is hidden, so Claim is called directly. Init(0) sets the row up again before the
    // last try: the paid tier must still be known afterwards.
    first->Claim();
    first->Init(0);
    first->Claim();
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), gems + 100);

    // The wait runs out: the share button is back within a second.
    app.clock().Advance(2 * 3600 - 1);
    Tick();
    EXPECT_FALSE(popup->btnInvite->gameObject()->activeSelf());
    app.clock().Advance(1.5);
    Tick();
    EXPECT_TRUE(popup->btnInvite->gameObject()->activeSelf());
}

// ---- rating ----

TEST_F(LiveFeatureTest, FiveStarsOpenTheStorePageFewerOfferTheFanPage) {
    // The list of opened pages is shared by the whole process, and the counts below need it to
    // start empty.
    engine::Browser::ClearOpened();
    PopupRating* rating = PopupRating::Show();
    ASSERT_NE(rating, nullptr);
    EXPECT_EQ(rating->choosingStar, 5);
    Tap(rating->btnRate.get());
    EXPECT_EQ(profile->Other->RatedGame, 5);
    ASSERT_EQ(engine::Browser::Opened().size(), 1u);
    EXPECT_NE(engine::Browser::Opened()[0].find("com.mergesquad.idle"), std::string::npos);
    EXPECT_NE(Open<PopupNotify>(UI_PANEL::PopupNotify), nullptr);
    // Gives the popup time to close before it is shown again.
    app.StepSeconds(1);
    EXPECT_FALSE(rating->IsOpen());

    rating = PopupRating::Show();
    // Index 3 is the fourth star, so the choice becomes 4 and the fifth star goes dark.
    Tap(rating->ListStar[3]->Interaction.get());
    EXPECT_EQ(rating->choosingStar, 4);
    EXPECT_TRUE(rating->ListStar[3]->starEnable->activeSelf());
    EXPECT_FALSE(rating->ListStar[4]->starEnable->activeSelf());
    Tap(rating->btnRate.get());
    EXPECT_EQ(profile->Other->RatedGame, 4);
    // Still the one page from the first rating: four stars are saved but open nothing until the
    // offer is confirmed.
    EXPECT_EQ(engine::Browser::Opened().size(), 1u);
    auto* offer = Open<PopupConfirm>(UI_PANEL::PopupConfirm);
    ASSERT_NE(offer, nullptr);
    Tap(offer->btnOK.get());
    app.StepSeconds(1);
    ASSERT_EQ(engine::Browser::Opened().size(), 2u);
    EXPECT_EQ(engine::Browser::Opened()[1], "https://mergesquad.example/community");
}

}  // namespace
