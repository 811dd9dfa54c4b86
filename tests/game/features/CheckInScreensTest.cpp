/*
 * Drives the check-in popups, and the actions behind them, on a headless app whose clock the tests
 * move. A test writes claim states, indexes or the registration time into OtherData, opens a popup
 * or calls CheckInActions, then compares balances, stored states and what the panels show. The app
 * is stepped after Show and Close so that a popup has had time to open or go away before the next
 * check. Rows of a table share one profile, so each row sets the state it depends on, and balances
 * are compared with a reading taken just before the claim.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/config/CheckinRewardConfig.h"
#include "game/config/QuestSystemConfig.h"
#include "game/data/CheckInActions.h"
#include "game/data/OtherData.h"
#include "game/data/QuestData.h"
#include "game/features/CheckInMenu.h"
#include "game/features/CheckInMenuButton.h"
#include "game/features/CheckInPanel.h"
#include "game/features/CheckInRewardPanel.h"
#include "game/features/DailyCheckInPanel.h"
#include "game/features/NewbieEventCheckInItem.h"
#include "game/features/PopupCheckIn.h"
#include "game/features/PopupCheckInExtended.h"
#include "game/features/PopupNewbieEvent.h"
#include "game/features/SeriesCheckInItem.h"
#include "game/features/WeeklyQuestGroup.h"
#include "game/ui/UIScrollview.h"
#include "tests/game/features/TimedFeatureFixture.h"

namespace {

using C = CLAIM_STATE;

class CheckInScreensTest : public TimedFeatureTest {
  protected:
    void SetUp() override {
        // Has to run first: the lines below write through the profile and read the app's clock.
        TimedFeatureTest::SetUp();
        // Neither a new nor a returned player unless a test makes one.
        O().NewbieRewardStates.assign(O().NewbieRewardStates.size(), C::CLAIMED);
        O().ReturnedRewardStates.assign(O().ReturnedRewardStates.size(), C::CLAIMED);
        // Logging off at this very moment leaves no absence that could count as a return.
        O().LastTimeLogoff = app.clock().Now();
    }
    OtherData& O() { return *profile->Other; }
    // Looks the balance up by the reward's code name. A name that is no RESOURCE falls back to
    // NONE, so such a reward would be read as the NONE balance.
    std::int64_t Held(const Reward& r) {
        return profile->GetResouces(EnumParse(r.CodeName(), RESOURCE::NONE));
    }
    // Reads the flags the panel's items hold at this moment, in panel order, and skips empty
    // slots. Call it again after a claim, since the result is a copy.
    static std::vector<int> Claimable(CheckInPanel& panel) {
        std::vector<int> out;
        for (auto& item : panel.Items)
            if (item && item->claimable) out.push_back(item->Index);
        return out;
    }
};

// DailyRewardIndex is the day that can be claimed next and DailyRewardLeft how many claims remain.
// A paid claim moves the index on by one and uses one claim up: from index 2 with 3 left, days 2,
// 3 and 4 pay, leaving index 5 with 0 left, so the tap on day 5 pays nothing. After index 6 comes
// 0.
TEST_F(CheckInScreensTest, DailyItemsFollowTheIndexAndTheClaimsLeftAndTheCycleWraps) {
    struct Case {
        const char* name;
        int index, left;
        std::vector<int> claims;  // taps, in order
        std::vector<int> paidDays;
        int wantIndex, wantLeft;
    };
    const std::vector<Case> cases = {
        {"the seventh reward wraps to the first", 6, 1, {6}, {6}, 0, 0},
        {"three days stored: three claims in a row", 2, 3, {2, 3, 4, 5}, {2, 3, 4}, 5, 0},
        {"nothing left: no claim", 1, 0, {1}, {}, 1, 0},
        {"only the next day: a later one pays nothing", 1, 1, {3, 1}, {1}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        O().DailyRewardIndex = c.index;
        O().DailyRewardLeft = static_cast<std::uint8_t>(c.left);
        O().Save(true);
        auto* popup = dynamic_cast<PopupCheckIn*>(PopupCheckIn::Show());
        ASSERT_NE(popup, nullptr) << "a player neither new nor returned gets panel 41";
        app.StepSeconds(0.6);
        // Makes the items recompute their claimable flags from the index and count stored above,
        // before the first of them is read.
        popup->checkInPanel->Refresh();
        std::vector<int> paid;
        for (int day : c.claims) {
            // Taken before the tap, because a successful claim moves the claimable flag to another
            // item or clears it.
            const std::vector<int> open = Claimable(*popup->checkInPanel);
            const Reward r = *CheckInActions::DailyReward(day);
            const std::int64_t before = Held(r);
            popup->checkInPanel->Items.at(day)->ClaimReward();
            // Payment is judged by the balance alone, so a tap that changes nothing is left out of
            // the list, as day 3 is when only day 1 is open.
            if (Held(r) != before) paid.push_back(day);
            // With no claims left the list is empty and front() would be undefined. Otherwise
            // comparing the list with its own first element demands a length of exactly one.
            if (!open.empty()) {
                EXPECT_EQ(open, std::vector<int>{open.front()}) << "one claimable item";
            }
        }
        EXPECT_EQ(paid, c.paidDays);
        EXPECT_EQ(O().DailyRewardIndex, c.wantIndex);
        EXPECT_EQ(O().DailyRewardLeft, c.wantLeft);
        popup->Close();
        app.StepSeconds(1.0);
    }
}

// Series days are claimed by their own state, not through a running index. The first half calls
// the action directly for single presses; the second claims the last day through the popup and
// checks that the series, and with it the tabbed popup, is gone.
TEST_F(CheckInScreensTest, TheNewUserSeriesMarksThePressedDayAndEndsWithItsLastDay) {
    struct Case {
        const char* name;
        std::vector<C> states;
        int press;
        bool pays;
        std::vector<C> after;
    };
    // Pressing day 0 in the third row also promotes day 1 from LOCKED_CLAIMABLE to CLAIMABLE,
    // while a day that is UNCLAIMABLE is left as it was in all four rows.
    const std::vector<Case> cases = {
        {"the one claimable day",
         {C::CLAIMED, C::CLAIMABLE, C::UNCLAIMABLE},
         1,
         true,
         {C::CLAIMED, C::CLAIMED, C::UNCLAIMABLE}},
        // Mended: a later claimable day pressed is the day marked, so it pays once.
        {"a later of two claimable days",
         {C::CLAIMABLE, C::CLAIMABLE, C::UNCLAIMABLE},
         1,
         true,
         {C::CLAIMABLE, C::CLAIMED, C::UNCLAIMABLE}},
        {"the day after opens when locked claimable",
         {C::CLAIMABLE, C::LOCKED_CLAIMABLE, C::UNCLAIMABLE},
         0,
         true,
         {C::CLAIMED, C::CLAIMABLE, C::UNCLAIMABLE}},
        {"a day not yet open",
         {C::CLAIMED, C::UNCLAIMABLE, C::UNCLAIMABLE},
         1,
         false,
         {C::CLAIMED, C::UNCLAIMABLE, C::UNCLAIMABLE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<C> states = c.states;
        // The rows spell out three days only; the rest are padded as not claimable so the vector
        // keeps its stored length.
        states.resize(O().NewbieRewardStates.size(), C::UNCLAIMABLE);
        O().NewbieRewardStates = states;
        const Reward r = *CheckInActions::SeriesReward(CheckInActions::Series::NewUser, c.press);
        const std::int64_t before = Held(r);
        EXPECT_EQ(CheckInActions::ClaimSeries(*profile, CheckInActions::Series::NewUser, c.press).has_value(),
                  c.pays);
        EXPECT_EQ(CheckInActions::ClaimSeries(*profile, CheckInActions::Series::NewUser, c.press),
                  std::nullopt)
            << "a second press pays nothing";
        // Checked after both presses, so a second payment would show up as twice the quantity.
        EXPECT_EQ(Held(r), before + (c.pays ? r.Quantity : 0));
        std::vector<C> after(O().NewbieRewardStates.begin(), O().NewbieRewardStates.begin() + 3);
        EXPECT_EQ(after, c.after);
    }

    // A new user gets the tabbed popup; once the last day is claimed the plain one.
    O().NewbieRewardStates.assign(O().NewbieRewardStates.size(), C::CLAIMED);
    // One open day at the very end is enough to keep the player a new user until it is claimed.
    O().NewbieRewardStates.back() = C::CLAIMABLE;
    UIPanel* shown = PopupCheckIn::Show();
    app.StepSeconds(0.6);
    auto* tabbed = dynamic_cast<PopupCheckInExtended*>(shown);
    ASSERT_NE(tabbed, nullptr);
    ASSERT_EQ(tabbed->activeMenus.size(), 2u) << "daily and new user";
    Tap(tabbed->activeMenus[1]->MenuButton->Button.get());
    EXPECT_EQ(tabbed->openningMenu, tabbed->activeMenus[1]);
    // Seven days with the last one open, so index 6 is the single claimable item.
    EXPECT_EQ(Claimable(*tabbed->activeMenus[1]->Panel), std::vector<int>{6});
    ASSERT_TRUE(Tap(tabbed->activeMenus[1]->Panel->Items.back()->ClaimButton.get()));
    EXPECT_FALSE(O().IsNewbie());
    tabbed->Close();
    app.StepSeconds(1.0);
    EXPECT_NE(dynamic_cast<PopupCheckIn*>(PopupCheckIn::Show()), nullptr);
}

// The day index is the number of days since registration, and days 0 up to that index are open.
// Unlike the daily rewards, missed days stay claimable and can be taken in any order.
TEST_F(CheckInScreensTest, NewbieEventDaysOpenByTheDayIndexScrollTowardTodayAndCountDown) {
    const int days = CheckInActions::NewbieEventDays();
    ASSERT_EQ(days, 14);
    auto claimable = [&] {
        std::vector<int> out;
        // The state follows from ItemIndex and the profile, so one bare item, never placed in a
        // list, can be asked about each day in turn.
        NewbieEventCheckInItem probe;
        for (int d = 0; d < days; ++d) {
            probe.ItemIndex = d;
            if (probe.GetMyState() == CHECKIN_REWARD_STATE::Claimable) out.push_back(d);
        }
        return out;
    };
    O().RegisterTime = app.clock().Now();
    EXPECT_EQ(claimable(), std::vector<int>{0});
    O().RegisterTime = app.clock().Now().AddDays(-3);
    EXPECT_EQ(claimable(), (std::vector<int>{0, 1, 2, 3}));
    // Any order, once each.
    EXPECT_TRUE(CheckInActions::ClaimNewbieEventDay(*profile, 2));
    EXPECT_FALSE(CheckInActions::ClaimNewbieEventDay(*profile, 2));
    EXPECT_FALSE(CheckInActions::ClaimNewbieEventDay(*profile, 4)) << "tomorrow's day";
    EXPECT_TRUE(CheckInActions::ClaimNewbieEventDay(*profile, 0));
    // Registered three days ago, days 0 to 3 were open; taking 2 and 0 leaves 1 and 3.
    EXPECT_EQ(claimable(), (std::vector<int>{1, 3}));

    struct Scroll {
        int dayIndex;
        float want;
    };
    // 14 days: 7 / 14 = 0.5 scrolls to 0.75, 3.5 / 14 = 0.25 stays.
    for (Scroll c : {Scroll{7, 0.75f}, Scroll{0, 0.0f}}) {
        // Moving the registration back by N days makes today day N without touching the clock.
        O().RegisterTime = app.clock().Now().AddDays(-c.dayIndex);
        PopupNewbieEvent* popup = PopupNewbieEvent::Show();
        app.StepSeconds(0.6);
        EXPECT_FLOAT_EQ(popup->checkinPanel->scrollTarget, c.want) << c.dayIndex;
        int shown = 0;
        for (auto& row : popup->checkinPanel->Scrollview->ListObjects)
            if (row && row->gameObject()->activeSelf()) ++shown;
        EXPECT_EQ(shown, days - 1) << "the last day is drawn apart";
        EXPECT_EQ(popup->checkinPanel->LastItem->ItemIndex, days - 1);
        popup->Close();
        app.StepSeconds(1.0);
    }

    // The four-argument span starts with days, the three-argument one with hours. The day part is
    // printed only when there is at least one full day.
    EXPECT_EQ(PopupNewbieEvent::LeftText(engine::TimeSpan(1, 2, 0, 0)), "01d02:00:00");
    EXPECT_EQ(PopupNewbieEvent::LeftText(engine::TimeSpan(23, 0, 0)), "23:00:00");
    EXPECT_EQ(PopupNewbieEvent::LeftText(engine::TimeSpan(5, 3, 4, 5)), "05d03:04:05");

    // With the newbie quest set a quest tab; without it none.
    PopupNewbieEvent* popup = PopupNewbieEvent::Show();
    app.StepSeconds(0.6);
    ASSERT_NE(profile->QuestData->GetQuestTemplate(QUEST_TEMPLATE::NewbieQuest), nullptr);
    EXPECT_TRUE(popup->toggleGroup[1]->gameObject()->activeSelf());
    ASSERT_TRUE(Tap(popup->toggleGroup[1].get()));
    EXPECT_TRUE(popup->questPanel->gameObject()->activeSelf());
    EXPECT_FALSE(popup->checkinPanel->gameObject()->activeSelf());
    popup->Close();
    app.StepSeconds(1.0);
    auto& sets = profile->QuestData->AllTemplates;
    // The set is removed from the profile while no popup is open, and a fresh Show then has to
    // leave the quest tab out.
    std::erase_if(sets, [](const QuestTemplate& t) { return t.CodeName == QUEST_TEMPLATE::NewbieQuest; });
    popup = PopupNewbieEvent::Show();
    app.StepSeconds(0.6);
    EXPECT_FALSE(popup->toggleGroup[1]->gameObject()->activeSelf());
    EXPECT_TRUE(popup->toggleGroup[0]->gameObject()->activeSelf());
}

// Follows the scroll position over time, where the test above looks at its target. The glide lasts
// 0.25 seconds, and the steps below are chosen around that length.
TEST_F(CheckInScreensTest, TheNewbieDaysListGlidesToTodayAndASecondScrollTurnsFromWhereItGot) {
    O().RegisterTime = app.clock().Now().AddDays(-7);  // 7 / 14 = 0.5: the list goes to 0.75
    PopupNewbieEvent* popup = PopupNewbieEvent::Show();
    CheckInRewardPanel& panel = *popup->checkinPanel;
    engine::ui::ScrollRect& scroll = *panel.scrolLRect;
    // The expected midpoint uses the engine's default easing, so it is not simply half of 0.75.
    const float ease = engine::Easing::Evaluate(engine::Tweens::defaultEase(), 0.5f);
    app.Step();
    for (auto& row : panel.Scrollview->ListObjects) {
        if (!row || !row->gameObject()->activeSelf()) continue;
        EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(row->transform())->width(), 200.0f)
            << "a day keeps its own width in the row";
    }
    // One frame has already been stepped, so it is subtracted to land at 0.125 seconds in total.
    app.StepSeconds(0.125 - testing_support::HeadlessApp::kFrame);
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.75f * ease, 0.05f) << "half way in time";
    // Brings the total to 0.275 seconds, just past the end, where the position has to be exact and
    // no longer near.
    app.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.75f) << "ends exactly on today";
    app.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.75f) << "and stays";

    // A second scroll while one runs turns back from where the first one got.
    panel.Init(CheckInActions::NewbieEventDays(), 0.0f);
    app.StepSeconds(0.1);
    panel.Init(CheckInActions::NewbieEventDays(), 0.75f);
    // Read before any further step, so it shows where the new scroll starts. The bounds on both
    // sides rule out a start at either end, 0 or 0.75.
    const float turned = scroll.horizontalNormalizedPosition();
    EXPECT_GT(turned, 0.05f);
    EXPECT_LT(turned, 0.7f);
    app.Step();
    EXPECT_GT(scroll.horizontalNormalizedPosition(), turned) << "no jump back to the first target";
    // One frame may move the list only a little; a larger leap would mean it did not continue from
    // the turning point.
    EXPECT_LT(scroll.horizontalNormalizedPosition(), turned + 0.1f);
    app.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.75f);
}

}  // namespace
