/*
 * Plays the mission board from its cards to the collected reward. A test writes missions into the
 * profile, opens the screen and taps its rows; Send takes a mission through hero selection, which
 * starts it, marks the hero as dispatched and schedules a reminder under the mission's STT.
 * Shortening or finishing a mission has to move its end time and its reminder together. The clock
 * is moved by hand, and a Tick then makes the open screen and popups catch up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/data/HeroesData.h"
#include "game/data/MissionActions.h"
#include "game/data/MissionData.h"
#include "game/features/HeroMissionItem.h"
#include "game/features/MissionItem.h"
#include "game/features/PopupMissionReduceTime.h"
#include "game/features/PopupMissionSelectHero.h"
#include "game/features/ScreenMission.h"
#include "game/ui/PopupBuyConfirm.h"
#include "tests/game/features/TimedFeatureFixture.h"

namespace {

class MissionBoardTest : public TimedFeatureTest {
  protected:
    // Missions of row stt: star 4, an hour, 500 gold, for one hero of rarity RARE and star 4.
    static MissionActive Mission(int slot, int stt) {
        // The STT doubles as a tag: tests recognise a mission by it, and it is the key of its
        // reminder.
        MissionActive m;
        m.Slot = slot;
        m.missionRewardConfig.STT = stt;
        m.missionRewardConfig.Content = "Mission_GoldConvoy";
        m.missionRewardConfig.Star = 4;
        m.missionRewardConfig.Time = 3600;
        m.missionRewardConfig.RewardType = "GOLD";
        m.missionRewardConfig.RewardCount = 500;
        m.missionRequire = {1, 4, ELEMENT::NONE, RARITY::RARE};
        return m;
    }
    // Replaces the whole list. A screen that is already open shows the change after LoadUI.
    void Board(std::vector<MissionActive> missions) {
        profile->Mission->listDataMission = std::move(missions);
        profile->Mission->Save(true);
    }
    ScreenMission* OpenBoard() {
        ScreenMission* s = ScreenMission::Show();
        app.StepSeconds(0.6);
        return s;
    }
    // The at call throws for a missing row instead of reading past the end.
    MissionItem& Row(ScreenMission* s, std::size_t i) { return *s->rows.at(i); }
    // False for null and also when a parent is hidden, not just the object itself.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // Sends the row's mission through the hero selection: auto-select, then start.
    void Send(ScreenMission* s, std::size_t i) {
        // A failed ASSERT leaves this helper but not the test that called it, so tests check
        // isRunning where they depend on the start.
        ASSERT_TRUE(Tap(Row(s, i).btnStartMission.get()));
        auto* popup = Open<PopupMissionSelectHero>(UI_PANEL::PopupMissionSelectHero);
        ASSERT_NE(popup, nullptr);
        app.StepSeconds(0.6);
        Tap(popup->btnAutoSelect.get());
        Tap(popup->btnConfirm.get());
        app.StepSeconds(0.6);
    }
};

TEST_F(MissionBoardTest, CardsAddPastFiveAndTheRefreshRedrawsOnlyIdleUnlockedMissionsForTwentyEach) {
    Hold(RESOURCE::MISSION_CARD_1, 2);
    ScreenMission* s = OpenBoard();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->txtCountMission->text(), "<color=#F6B236>5</color> / 5");
    ASSERT_TRUE(Tap(s->btnCard1.get()));
    // The card goes past the limit in the text: six missions of five, with one of the two cards
    // spent.
    EXPECT_EQ(s->txtCountMission->text(), "<color=#F6B236>6</color> / 5");
    EXPECT_EQ(s->txtCountCard1->text(), "1");
    // Counts the rows that are visible, since the list of rows may hold hidden ones.
    EXPECT_EQ(std::count_if(s->rows.begin(), s->rows.end(), [](auto& r) { return Shown(r.get()); }), 6);

    // Two idle unlocked, one locked, one running: 40 gems, and exactly the two change.
    profile->Heroes->AddHero(HERO::LISA, 1, 4);
    // Numbers from 900 up mark the missions placed here, so one below 900 later on must have been
    // drawn anew.
    Board({Mission(0, 900), Mission(1, 901), Mission(2, 902), Mission(3, 903)});
    s->LoadUI();
    Tap(Row(s, 2).btnLock.get());
    Send(s, 3);
    ASSERT_TRUE(profile->Mission->listDataMission[3].isRunning);
    EXPECT_EQ(s->txtGemCost->text(), "40");
    Hold(RESOURCE::GEM, 100);
    Tap(s->btnRefresh.get());
    // Two missions at 20 gems each: 100 - 40 leaves 60.
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), 60);
    std::vector<int> stts;
    for (const MissionActive& m : profile->Mission->listDataMission)
        stts.push_back(m.missionRewardConfig.STT);
    EXPECT_LT(stts[0], 900);
    EXPECT_LT(stts[1], 900);
    EXPECT_EQ(stts[2], 902);
    EXPECT_EQ(stts[3], 903);

    // Nothing idle and unlocked: the refresh cannot be pressed.
    Board({profile->Mission->listDataMission[2], profile->Mission->listDataMission[3]});
    s->LoadUI();
    EXPECT_FALSE(s->btnRefresh->interactable());
}

TEST_F(MissionBoardTest, StartingFromTheBoardSchedulesTheReminderAndGreysTheHeroUntilCollected) {
    profile->Heroes->AddHero(HERO::LISA, 1, 4);
    Board({Mission(0, 7)});
    ScreenMission* s = OpenBoard();
    // One entry for each owned hero, whether dispatched or not.
    ASSERT_EQ(s->listInfoHeroMission.size(), profile->Heroes->Heroes.size());
    Send(s, 0);
    const MissionActive running = profile->Mission->listDataMission[0];
    ASSERT_TRUE(running.isRunning);
    EXPECT_EQ(running.listHeroUse, std::vector<HERO>{HERO::LISA});
    // The key is the STT as text, and the time is the end of the one-hour mission.
    EXPECT_EQ(reminders.Times(PushNotificationType::Mission, "7"),
              std::vector<engine::DateTime>{app.clock().Now().AddSeconds(3600)});
    EXPECT_TRUE(Shown(Row(s, 0).btnTimeBoost.get()));
    EXPECT_FALSE(Shown(Row(s, 0).btnStartMission.get()));
    auto lisa = std::find_if(s->listInfoHeroMission.begin(), s->listInfoHeroMission.end(),
                             [](const InfoHeroMission& i) { return i.codeName == HERO::LISA; });
    ASSERT_NE(lisa, s->listInfoHeroMission.end());
    EXPECT_TRUE(lisa->isDispatched);
    // Avatars and hero entries share their order, so the position of one finds the other.
    EXPECT_FLOAT_EQ(s->avatars[lisa - s->listInfoHeroMission.begin()]->groupAvatar->alpha(), 0.6f);

    // The row turns finished within a second of the end; the hero stays away until the claim.
    app.clock().Advance(3601.0);
    Tick();
    EXPECT_TRUE(Shown(Row(s, 0).btnComplete.get()));
    EXPECT_TRUE(s->listInfoHeroMission[lisa - s->listInfoHeroMission.begin()].isDispatched);
    const std::int64_t gold = profile->GetResouces(RESOURCE::GOLD);
    Tap(Row(s, 0).btnComplete.get());
    EXPECT_EQ(profile->GetResouces(RESOURCE::GOLD), gold + 500);
    // Claiming removes the mission, and that is what frees the hero.
    EXPECT_TRUE(profile->Mission->listDataMission.empty());
    EXPECT_FALSE(s->listInfoHeroMission[lisa - s->listInfoHeroMission.begin()].isDispatched);
}

TEST_F(MissionBoardTest, TheTimePopupPricesStartedMinutesAndItsAdMovesOnlyItsOwnMissionsReminder) {
    profile->Heroes->AddHero(HERO::LISA, 1, 4);
    profile->Heroes->AddHero(HERO::GON, 1, 4);
    // Both missions have STT 7 and so share one reminder key. Just the end time tells their
    // reminders apart.
    Board({Mission(0, 7), Mission(1, 7)});
    ScreenMission* s = OpenBoard();
    Send(s, 0);
    // Sets the two end times 30 s apart. With equal ends the test could not see which reminder was
    // cancelled.
    app.clock().Advance(30.0);
    Send(s, 1);
    ASSERT_EQ(reminders.Times(PushNotificationType::Mission, "7").size(), 2u);
    // A copy, because the ad changes the end time in the profile and the checks below need the old
    // one.
    const MissionActive first = profile->Mission->listDataMission[0];
    const engine::DateTime secondEnd = profile->Mission->listDataMission[1].timeOpen;

    Tap(Row(s, 0).btnTimeBoost.get());
    auto* popup = Open<PopupMissionReduceTime>(UI_PANEL::PopupMissionReduceTime);
    ASSERT_NE(popup, nullptr);
    app.StepSeconds(0.6);
    struct Case {
        double secondsLeft;
        const char* price;
    };
    // The price is 2 gems for each minute begun: 601 s count as 11 minutes and cost 22, 600 s are
    // exactly 10 and cost 20.
    for (Case c : {Case{601, "22"}, Case{600, "20"}}) {
        app.clock().SetLocal(first.timeOpen.AddSeconds(-c.secondsLeft));
        Tick();
        EXPECT_EQ(popup->txtPrice->text(), c.price) << c.secondsLeft;
    }
    // With 20 minutes left the ad finishes the mission and cancels its reminder only.
    app.clock().SetLocal(first.timeOpen.AddMinutes(-20));
    Tick();
    Tap(popup->btnBoost.get());
    EXPECT_EQ(profile->Mission->listDataMission[0].timeOpen, first.timeOpen);  // not before the video ends
    app.StepSeconds(1.2);
    // The ad takes off 30 minutes. With 20 left the new end lies 10 minutes in the past, so the
    // mission counts as finished.
    EXPECT_EQ(profile->Mission->listDataMission[0].timeOpen, first.timeOpen.AddMinutes(-30));
    EXPECT_TRUE(MissionActions::IsFinished(profile->Mission->listDataMission[0]));
    // The second mission's reminder must survive under the shared key.
    EXPECT_EQ(reminders.Times(PushNotificationType::Mission, "7"), std::vector<engine::DateTime>{secondEnd});
    EXPECT_EQ(Open<PopupMissionReduceTime>(UI_PANEL::PopupMissionReduceTime), nullptr);
    EXPECT_TRUE(Shown(Row(s, 0).btnComplete.get()));

    // Finishing the other for gems at the price shown.
    Hold(RESOURCE::GEM, 500);
    Tap(Row(s, 1).btnTimeBoost.get());
    popup = Open<PopupMissionReduceTime>(UI_PANEL::PopupMissionReduceTime);
    ASSERT_NE(popup, nullptr);
    app.StepSeconds(0.6);
    // Read before the purchase, so that the gems are compared with the price the player was shown.
    const int price = popup->price;
    Tap(popup->btnCompleteNow.get());
    auto* confirm = Open<PopupBuyConfirm>(UI_PANEL::PopupBuyConfirm);
    ASSERT_NE(confirm, nullptr);
    app.StepSeconds(0.6);
    Tap(confirm->btnOK.get());
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), 500 - price);
    EXPECT_TRUE(MissionActions::IsFinished(profile->Mission->listDataMission[1]));
    // The first reminder went with the ad, and the purchase cancels the second.
    EXPECT_TRUE(reminders.Times(PushNotificationType::Mission, "7").empty());
}

TEST_F(MissionBoardTest, TheTwentyFirstAdOfTheDayOnlyWarns) {
    profile->Heroes->AddHero(HERO::LISA, 1, 4);
    Board({Mission(0, 7)});
    ScreenMission* s = OpenBoard();
    Send(s, 0);
    // The counter holds the ads still left today, so 0 means they are used up.
    profile->Mission->countWatchAds = 0;
    Tap(Row(s, 0).btnTimeBoost.get());
    auto* popup = Open<PopupMissionReduceTime>(UI_PANEL::PopupMissionReduceTime);
    ASSERT_NE(popup, nullptr);
    app.StepSeconds(0.6);
    // The whole mission is kept for comparison, so a change to any compared field would show, not
    // just one to the end time.
    const MissionActive before = profile->Mission->listDataMission[0];
    Tap(popup->btnBoost.get());
    app.StepSeconds(1.2);
    EXPECT_TRUE(WarningShows());
    EXPECT_TRUE(engine::Ads::Shown().empty());
    EXPECT_EQ(profile->Mission->listDataMission[0], before);
}

TEST_F(MissionBoardTest, TheBoardClosesAtMidnightWhenTheDaysRenewalComes) {
    // Two seconds before midnight, which the reset countdown must show as 00:00:02.
    app.clock().SetLocal(engine::DateTime(2024, 1, 1, 23, 59, 58));
    ScreenMission* s = OpenBoard();
    Tick();
    EXPECT_TRUE(s->IsOpen());
    EXPECT_EQ(s->txtTimeReset->text().find("00:00:02") != std::string::npos, true) << s->txtTimeReset->text();
    app.clock().SetLocal(engine::DateTime(2024, 1, 2, 0, 0, 0));
    Tick();
    EXPECT_FALSE(s->IsOpen());
    // Closing the board does not refill it here; the test renews it directly and expects a full
    // board of five.
    profile->Mission->RenewBoard();
    s = OpenBoard();
    EXPECT_EQ(s->txtCountMission->text(), "<color=#F6B236>5</color> / 5");
}

}  // namespace
