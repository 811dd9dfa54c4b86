/*
 * Plays a new user's first eight days as eight launches on consecutive dates, claiming each day
 * what the check-in popup and the newbie event offer. The two helpers work through the panels' own
 * buttons and return how many claims they made; the test adds these up and compares them with the
 * stored flags and states. Progress passes from one day to the next only through saved data, since
 * each later day ends the run and starts another.
 */
#include <algorithm>
#include <vector>

#include "LaunchFixture.h"
#include "engine/ui/Button.h"
#include "game/config/enums/CLAIM_STATE.h"
#include "game/core/Utils.h"
#include "game/data/CampaignData.h"
#include "game/data/OtherData.h"
#include "game/features/CheckInItem.h"
#include "game/features/CheckInMenu.h"
#include "game/features/CheckInPanel.h"
#include "game/features/CheckInRewardItem.h"
#include "game/features/CheckInRewardPanel.h"
#include "game/features/PopupCheckInExtended.h"
#include "game/features/PopupNewbieEvent.h"
#include "game/ui/UIScrollview.h"

using namespace launch_test;

namespace {

class FirstWeekTest : public LaunchTest {
  protected:
    // Claims what every open tab of the launch's check-in popup offers, as taps.
    int ClaimCheckIns() {
        // The launch's queue: the offline reward first, then the check-in.
        PopupCheckInExtended* popup = nullptr;
        // Each try closes whatever other popup is on top and waits for the next in the queue.
        // After three tries without the check-in the result is 0 claims, not a failure.
        for (int tries = 0; tries < 3 && !popup; ++tries) {
            UIPanel* top = GUIManager::Peek()->GetTopPopup();
            popup = dynamic_cast<PopupCheckInExtended*>(top);
            if (!popup && top) top->Close();
            app->StepSeconds(0.6);
        }
        if (!popup) return 0;
        int claims = 0;
        for (CheckInMenu* menu : popup->activeMenus) {
            menu->Show();
            // The cap of eight claims a tab keeps the loop finite even if an item stayed claimable
            // after its click.
            for (int again = 0; again < 8; ++again) {
                CheckInItem* open = nullptr;
                // The items are searched again after each claim, since a claim changes what is
                // claimable. The last match is the one taken.
                for (auto& item : menu->Panel->Items)
                    if (item && item->claimable) open = item.get();
                if (!open) break;
                open->ClaimButton->onClick.Invoke();
                ++claims;
                // A claim can put another popup on top; it is closed so that the check-in popup is
                // in front for the next click.
                if (GUIManager::Peek()->GetTopPopup() != popup) GUIManager::Peek()->GetTopPopup()->Close();
                app->StepSeconds(0.6);
            }
            menu->Hide();
        }
        popup->Close();
        app->StepSeconds(1.0);
        return claims;
    }
    // The newbie event's claimable days, claimed.
    int ClaimEventDays() {
        PopupNewbieEvent* event = PopupNewbieEvent::Show();
        app->StepSeconds(0.6);
        int claims = 0;
        std::vector<CheckInRewardItem*> days;
        for (auto& row : event->checkinPanel->Scrollview->ListObjects)
            if (auto* day = dynamic_cast<CheckInRewardItem*>(row.get());
                day && day->gameObject()->activeSelf())
                days.push_back(day);
        // The state is read at each day's own turn, after the claims before it. The check on the
        // top popup keeps the event itself open until all rows are done.
        for (CheckInRewardItem* day : days)
            if (day->GetMyState() == CHECKIN_REWARD_STATE::Claimable) {
                day->Interaction->onClick.Invoke();
                ++claims;
                if (UIPanel* top = GUIManager::Peek()->GetTopPopup(); top && top != event) top->Close();
            }
        event->Close();
        app->StepSeconds(1.0);
        return claims;
    }
};

TEST_F(FirstWeekTest, ANewPlayerComesBackDailyForAWeekAndCollectsEveryCheckInAndEventDay) {
    const engine::DateTime first(2024, 3, 4, 9, 0, 0);
    StartRun(first);
    TapIntoMainScene();
    FinishAllTutorials();
    UserProfile::Peek()->Campaign->HighestStageAllZone = 500;  // the check-ins are open
    // Saved at once, because the raised stage has to be there again after the relaunches.
    ASSERT_TRUE(UserProfile::Peek()->SaveAll(true));
    int checkIns = 0, eventDays = 0;
    for (int day = 0; day < 8; ++day) {
        SCOPED_TRACE(day);
        if (day > 0) {
            EndRun();
            // Counted from the fixed first date, so the seconds played in each run never add up to
            // a shift.
            StartRun(first.AddDays(day));
            TapIntoMainScene();
        }
        app->StepSeconds(1.0);
        const OtherData& other = *UserProfile::Peek()->Other;
        EXPECT_EQ(other.GetDayIndex(), day);
        checkIns += ClaimCheckIns();
        eventDays += ClaimEventDays();
        // On day 2, for example, flags 0, 1 and 2 must all be set: today's claim is marked and the
        // earlier marks survived the restarts.
        for (int d = 0; d <= day; ++d) EXPECT_TRUE(Utils::CheckFlag(other.NewbieEventCheckinIndex, d)) << d;
    }
    const OtherData& other = *UserProfile::Peek()->Other;
    EXPECT_FALSE(other.IsNewbie()) << "every new-user day claimed";
    EXPECT_TRUE(std::all_of(other.NewbieRewardStates.begin(), other.NewbieRewardStates.end(),
                            [](CLAIM_STATE s) { return s == CLAIM_STATE::CLAIMED; }));
    EXPECT_EQ(eventDays, 8);
    EXPECT_GE(checkIns, 7 + 7) << "the daily ones and the new user's";
    // What was claimed is stored: a restart shows nothing claimable again.
    EndRun();
    // An hour after the last launch's start time, on the same date, 11 March, so no new day can
    // open a fresh claim.
    StartRun(first.AddDays(7).AddHours(1));
    TapIntoMainScene();
    EXPECT_EQ(ClaimEventDays(), 0);
}

}  // namespace
