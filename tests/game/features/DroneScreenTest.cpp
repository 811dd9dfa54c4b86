/*
 * Plays through the drone search screen by tapping its buttons: starting a search, watching it
 * count down, claiming, buying slots, shortening and discarding. Each test sets balances and
 * searches in the profile first, since the screen builds its rows and cells from them when it
 * opens. After a tap the app is stepped so that a popup can open or close before the next button
 * is used. Results are read from the cells as well as from the profile and the recorded reminders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DroneSearchActions.h"
#include "game/data/DroneSearchData.h"
#include "game/features/PopupDroneSearchInfo.h"
#include "game/features/PopupDroneSearchReduceTime.h"
#include "game/features/PopupDroneSearchReward.h"
#include "game/features/RewardItem.h"
#include "game/features/ScreenDroneSearch.h"
#include "game/features/SearchItem.h"
#include "game/features/SearchingItem.h"
#include "game/ui/PopupBuyConfirm.h"
#include "game/ui/PopupConfirm.h"
#include "tests/game/features/TimedFeatureFixture.h"

namespace {

class DroneScreenTest : public TimedFeatureTest {
  protected:
    ScreenDroneSearch* OpenScreen() {
        ScreenDroneSearch* s = ScreenDroneSearch::Show();
        app.StepSeconds(0.6);
        return s;
    }
    // A null counts as hidden, and so does an object that is active itself but sits under an
    // inactive parent.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(engine::GameObject* g) { return g && g->activeInHierarchy(); }
    SearchingItem& Cell(ScreenDroneSearch* s, int i) { return *s->listItemSearching.at(i); }
    DroneSearchData& Drones() { return *profile->DroneSearch; }
    // A running search of three gold rewards in slot 0, one every hour.
    void HourlySearch(DRONE kind) {
        DroneData d;
        d.CodeName = kind;
        d.countMax = 3;
        d.timeTotal = 3600;
        // The end of the current period, not of the whole search: the first reward is ready one
        // hour from now.
        d.timeOpen = app.clock().Now().AddSeconds(3600);
        d.dataReward = {
            {Reward("GOLD", 100), false}, {Reward("GOLD", 200), false}, {Reward("GOLD", 300), false}};
        // Replaces the list, so this search is the only one and has index 0.
        Drones().listDroneActive = {d};
        Drones().Save(true);
    }
};

// Kinds with no drones are left out and the later ones move up: holding 2, 0 and 1 puts DRONE3 in
// the second row and leaves the third empty.
TEST_F(DroneScreenTest, RowsFollowTheDroneOrderAndASearchStartsFromTheInfoPopup) {
    Hold(RESOURCE::DRONE1, 2);
    Hold(RESOURCE::DRONE2, 0);
    Hold(RESOURCE::DRONE3, 1);
    ScreenDroneSearch* s = OpenScreen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->listItemSearch[0]->kind, DRONE::DRONE1);
    EXPECT_EQ(s->listItemSearch[0]->txtCount->text(), "2");
    EXPECT_EQ(s->listItemSearch[1]->kind, DRONE::DRONE3);
    EXPECT_FALSE(Shown(s->listItemSearch[2]->objDrone.get()));
    // A new player: one free slot, three locked.
    EXPECT_TRUE(Shown(Cell(s, 0).objNotUse.get()));
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(Shown(Cell(s, i).objLock.get())) << i;

    Tap(s->listItemSearch[0]->objDrone.get());
    auto* info = Open<PopupDroneSearchInfo>(UI_PANEL::PopupDroneSearchInfo);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->txtDroneName->text(), Localization::Get("DRONE1"));
    app.StepSeconds(0.6);
    Tap(info->btnStart.get());
    app.StepSeconds(0.6);
    auto* rolled = Open<PopupDroneSearchReward>(UI_PANEL::PopupDroneSearchReward);
    ASSERT_NE(rolled, nullptr);
    const DroneData* d = Drones().GetDrone(0);
    ASSERT_NE(d, nullptr);
    // The number of rewards is rolled, so the visible cells are compared with what was stored
    // instead of a fixed count.
    EXPECT_EQ(
        std::count_if(rolled->cells.begin(), rolled->cells.end(), [](auto& c) { return Shown(c.get()); }),
        static_cast<long>(d->dataReward.size()));
    EXPECT_EQ(profile->GetResouces(RESOURCE::DRONE1), 1);
    // The reminder is filed under the drone's name and set for the moment the first reward is
    // ready.
    EXPECT_EQ(reminders.Times(PushNotificationType::Drone, "DRONE1"),
              std::vector<engine::DateTime>{d->timeOpen});
    EXPECT_TRUE(Shown(Cell(s, 0).objProgess.get()));
    EXPECT_FALSE(Shown(Cell(s, 0).objNotUse.get()));

    // Every slot busy: the warning, and no drone taken.
    Tap(rolled->btnConfirm.get());
    app.StepSeconds(0.6);
    Tap(s->listItemSearch[0]->objDrone.get());
    app.StepSeconds(0.6);
    // The info popup still opens with no free slot; the refusal comes at the start button, before
    // a drone is taken from the remaining one.
    Tap(Open<PopupDroneSearchInfo>(UI_PANEL::PopupDroneSearchInfo)->btnStart.get());
    EXPECT_TRUE(WarningShows());
    EXPECT_EQ(profile->GetResouces(RESOURCE::DRONE1), 1);
}

// A claim starts the next one-hour period at the moment it is made, so a cell pays once per
// period, and the third claim removes the search.
TEST_F(DroneScreenTest, ACellCountsDownClaimsOncePerPeriodAndTheLastClaimFreesTheSlot) {
    HourlySearch(DRONE::DRONE2);
    ScreenDroneSearch* s = OpenScreen();
    // Half of the 3600-second period, hence 50% and thirty minutes left.
    app.clock().Advance(1800.0);
    Tick();
    EXPECT_EQ(Cell(s, 0).txtSearchingProgess->text(), "Searching 0/3 (50%)");
    EXPECT_FLOAT_EQ(Cell(s, 0).imgProgess->fillAmount(), 0.5f);
    EXPECT_EQ(Cell(s, 0).txtSearchingTime->text(), "00:30:00");
    EXPECT_FALSE(Shown(Cell(s, 0).btnCheckResult.get()));

    const std::int64_t gold = profile->GetResouces(RESOURCE::GOLD);
    for (int claim = 1; claim <= 3; ++claim) {
        // The first period has 1800 seconds still to run; the later ones start at the claim and
        // need the full 3600.
        app.clock().Advance(claim == 1 ? 1800.0 : 3600.0);
        Tick();
        EXPECT_EQ(Cell(s, 0).txtSearchingTime->text(), "00:00:00");
        EXPECT_NE(Cell(s, 0).txtSearchingProgess->text().find("(100%)"), std::string::npos);
        ASSERT_TRUE(Tap(Cell(s, 0).btnCheckResult.get())) << claim;
        // The doubled tap finds a new period running (or no drone): nothing more.
        s->OnClickCheckResult(0);
        EXPECT_EQ(Drones().listDroneActive.empty(), claim == 3) << claim;
        // Closed so that it does not cover the cell when the next claim is tapped.
        if (auto* reward = Open<UIPanel>(UI_PANEL::PopupShowReward)) reward->Close();
        app.StepSeconds(0.6);
    }
    // The three rewards together, 100 + 200 + 300, each paid once despite the doubled taps.
    EXPECT_EQ(profile->GetResouces(RESOURCE::GOLD), gold + 600);
    EXPECT_TRUE(Shown(Cell(s, 0).objNotUse.get()));
}

// The tapped cell does not decide which slot opens. Tapping the last one raises the count from 1
// to 2 and frees cell 1, the next in order.
TEST_F(DroneScreenTest, SlotsAreBoughtThroughTheConfirmationAndAShortPurseOnlyWarns) {
    ScreenDroneSearch* s = OpenScreen();
    Hold(RESOURCE::GEM, 100);
    Tap(Cell(s, 3).btnExPandSlot.get());
    auto* confirm = Open<PopupBuyConfirm>(UI_PANEL::PopupBuyConfirm);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(s->rewardBuyExpandSlot, Reward("GEM", 100));
    app.StepSeconds(0.6);
    Tap(confirm->btnOK.get());
    app.StepSeconds(0.6);
    EXPECT_EQ(Drones().countUnlockSlot, 2);
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), 0);
    EXPECT_TRUE(Shown(Cell(s, 1).objNotUse.get()));

    // One short of the price of 100, so confirming warns and leaves both the slot count and the
    // balance untouched.
    Hold(RESOURCE::DIAMOND, 99);
    Tap(Cell(s, 2).btnExPandSlot.get());
    EXPECT_EQ(s->rewardBuyExpandSlot, Reward("DIAMOND", 100));
    app.StepSeconds(0.6);
    Tap(Open<PopupBuyConfirm>(UI_PANEL::PopupBuyConfirm)->btnOK.get());
    EXPECT_TRUE(WarningShows());
    EXPECT_EQ(Drones().countUnlockSlot, 2);
    EXPECT_EQ(profile->GetResouces(RESOURCE::DIAMOND), 99);
}

TEST_F(DroneScreenTest, DiscardAndTheAdEachCancelTheirSearchsReminder) {
    Drones().countUnlockSlot = 2;
    Hold(RESOURCE::DRONE1, 2);
    ASSERT_TRUE(DroneSearchActions::StartSearch(*profile, DRONE::DRONE1).Ok());
    // Both searches use the same kind and so the same reminder name. Five seconds between them
    // give different times, which is how the checks tell one reminder from the other.
    app.clock().Advance(5.0);
    ASSERT_TRUE(DroneSearchActions::StartSearch(*profile, DRONE::DRONE1).Ok());
    ScreenDroneSearch* s = OpenScreen();

    Tap(Cell(s, 0).btnTimeBoost.get());
    auto* reduce = Open<PopupDroneSearchReduceTime>(UI_PANEL::PopupDroneSearchReduceTime);
    ASSERT_NE(reduce, nullptr);
    app.StepSeconds(0.6);
    EXPECT_EQ(reduce->txtPrice->text(), "60");  // 30 minutes left
    Tap(reduce->btnBoost.get());
    app.StepSeconds(1.2);
    // The search had half an hour left by the clock, so it is the boost and not the stepped time
    // that finishes it.
    EXPECT_TRUE(DroneSearchActions::IsDone(*Drones().GetDrone(0)));
    EXPECT_EQ(Drones().countWatchAds, 19);
    // The boosted search's reminder is gone while the second one keeps its own, so cancelling must
    // not clear everything under the shared name.
    EXPECT_EQ(reminders.Times(PushNotificationType::Drone, "DRONE1"),
              std::vector<engine::DateTime>{Drones().GetDrone(1)->timeOpen});
    EXPECT_TRUE(Shown(Cell(s, 0).btnCheckResult.get()));

    Tap(Cell(s, 1).btnDiscard.get());
    auto* confirm = Open<PopupConfirm>(UI_PANEL::PopupConfirm);
    ASSERT_NE(confirm, nullptr);
    app.StepSeconds(0.6);
    Tap(confirm->btnOK.get());
    app.StepSeconds(0.6);
    // The finished search stays in slot 0, so discarding the second leaves no search at index 1
    // and no reminder waiting.
    EXPECT_EQ(Drones().GetDrone(1), nullptr);
    EXPECT_TRUE(reminders.Times(PushNotificationType::Drone, "DRONE1").empty());
    EXPECT_TRUE(Shown(Cell(s, 1).objNotUse.get()));
}

}  // namespace
