/*
 * Checks how reminders are scheduled, moved, replaced and cancelled, and that two records of them
 * agree: the list saved in the profile and the notification centre's own. Tests change reminders
 * through PushNotificationManager, the Reminders links or the profile. Many then call Scheduled,
 * which reads the profile's list as minutes from the game clock and fails if the centre holds a
 * different number. Relaunch stands for a restart and shows what was really saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/LocalNotifications.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/data/LocalSettingData.h"
#include "game/data/OtherData.h"
#include "game/data/ProfileFixture.h"
#include "game/data/PushNotiData.h"
#include "game/data/Reminders.h"
#include "game/online/PushNotificationManager.h"

using engine::LocalNotifications;

namespace {

class PushNotificationTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // The centre is static, so it is given this test's folder and emptied before the profile
        // loads and the manager starts. Reminders left by an earlier test would otherwise upset
        // the counts.
        LocalNotifications::SetDataDir(app.dataDir());
        LocalNotifications::CancelAll();
        NewProfile().LoadData();
        PushNotificationManager::Register();
        manager = PushNotificationManager::Instance();
        manager->StartRequest();
    }
    void TearDown() override {
        LocalNotifications::Reset();
        ProfileTest::TearDown();
    }
    PushNotiData& Records() { return *profile->Notifications; }
    // (kind, minutes from now) of every recorded reminder, and the notification centre agreeing.
    std::vector<std::pair<PushNotificationType, int>> Scheduled() {
        std::vector<std::pair<PushNotificationType, int>> out;
        const engine::DateTime now = GameClock::Now();
        std::size_t count = 0;
        // The result is grouped by kind and keeps the list order within a kind, not the time
        // order: a reminder at 29 minutes added after one at 60 comes out second.
        for (const auto& [type, list] : Records().ScheduledNotifications)
            for (const PushNotification& n : list) {
                // Adding 0.5 before the cast rounds a future time to the nearest minute: 59.98
                // becomes 60.48 and then 60, where the cast alone would give 59.
                out.emplace_back(type, static_cast<int>((n.FireTime - now).TotalMinutes() + 0.5));
                ++count;
            }
        EXPECT_EQ(LocalNotifications::Scheduled().size(), count);
        return out;
    }
    PushNotificationManager* manager = nullptr;
};

using T = PushNotificationType;

}  // namespace

// The signed gap to the existing reminder of the same kind decides. At 70 against 60 the new one
// is 10 later and replaces the old; at 90 the gap is a full 30 and both stay. Earlier ones are
// skipped up to and including 30 minutes, so 30 is dropped, but 29 is 31 earlier and both stay.
TEST_F(PushNotificationTest, RemindersOfOneKindDoNotPileUpWithinThirtyMinutes) {
    struct Case {
        const char* what;
        T second;
        int secondMinutes;  // the first is a Mission in 60 minutes
        std::vector<std::pair<T, int>> after;
    };
    const Case cases[] = {
        {"10 min later replaces", T::Mission, 70, {{T::Mission, 70}}},
        {"10 min earlier is skipped", T::Mission, 50, {{T::Mission, 60}}},
        {"at the same time is skipped", T::Mission, 60, {{T::Mission, 60}}},
        {"exactly 30 min later keeps both", T::Mission, 90, {{T::Mission, 60}, {T::Mission, 90}}},
        {"exactly 30 min earlier is skipped", T::Mission, 30, {{T::Mission, 60}}},
        {"31 min earlier keeps both", T::Mission, 29, {{T::Mission, 60}, {T::Mission, 29}}},
        {"another kind never collides", T::Drone, 60, {{T::Mission, 60}, {T::Drone, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager->CancelAll();
        manager->ScheduleNotification(T::Mission, "first", 60 * 60, "1");
        manager->ScheduleNotification(c.second, "second", c.secondMinutes * 60, "2");
        EXPECT_EQ(Scheduled(), c.after);
    }
    // Uses what the last case left behind, whose second reminder is the Drone one. Another case at
    // the end of the table would change what back() returns.
    const auto& n = LocalNotifications::Scheduled().back();
    EXPECT_EQ(n.Title, "Drone");
    EXPECT_EQ(n.Text, "second");
    EXPECT_EQ(n.ChannelId, PushNotificationManager::kChannelId);
    EXPECT_EQ(n.SmallIcon, "icon_0");
}

TEST_F(PushNotificationTest, AMovedReminderFollowsTheRulesAndOneMovedIntoThePastIsCancelled) {
    manager->ScheduleNotification(T::Mission, "done", 90 * 60, "7");
    // The shift is in minutes, unlike the delay in seconds that ScheduleNotification takes: 90 -
    // 30 leaves 60.
    manager->UpdateNotification(Records().GetNotificationByParam(T::Mission, "7"), -30);
    EXPECT_EQ(Scheduled(), (std::vector<std::pair<T, int>>{{T::Mission, 60}}));
    EXPECT_EQ(Records().GetNotification(T::Mission)->Content, "done");

    // 60 - 60 puts the fire time exactly at the present, which already counts as past and cancels
    // the reminder.
    manager->UpdateNotification(Records().GetNotificationByParam(T::Mission, "7"), -60);
    EXPECT_TRUE(Scheduled().empty());
    manager->UpdateNotification(nullptr, -10);  // nothing to move
    EXPECT_TRUE(Scheduled().empty());

    // The timed features reach it through their reminder links.
    Reminders::Schedule(T::Drone, "Notify_DroneComplete", 20 * 60, "Drone1");
    const engine::DateTime end = GameClock::Now().AddMinutes(20);
    // Due in 20 minutes and moved 60 minutes earlier, the reminder would lie in the past, so it
    // has to vanish as in the direct call.
    Reminders::MoveEarlier(T::Drone, "Drone1", end, 60);
    EXPECT_TRUE(Scheduled().empty());
}

TEST_F(PushNotificationTest, ACancelledReminderStaysCancelledAfterARestart) {
    manager->ScheduleNotification(T::Mission, "a", 60 * 60, "1");
    manager->ScheduleNotification(T::Mission, "b", 120 * 60, "2");
    manager->CancelNotification(*Records().GetNotificationByParam(T::Mission, "1"));
    // Killed here: no further save. The next launch reads the store and the centre's file.
    Relaunch();
    LocalNotifications::SetDataDir(app.dataDir());
    // Scheduled compares both records, so a cancellation that reached only one of the two saved
    // places would fail here.
    EXPECT_EQ(Scheduled(), (std::vector<std::pair<T, int>>{{T::Mission, 120}}));
    EXPECT_EQ(LocalNotifications::Scheduled().at(0).Text, "b");
}

TEST_F(PushNotificationTest, SwitchingNotificationsOffCancelsEveryReminderAndSchedulesNoMore) {
    manager->ScheduleNotification(T::Mission, "a", 60 * 60, "1");
    manager->ScheduleNotification(T::Drone, "b", 60 * 60, "d");
    profile->LocalSetting->Data[SETTING::NOTIFY] = 0.0f;
    // Writing to Data directly announces nothing, so the event is raised by hand to make its
    // listeners react to the new value.
    EventGlobalManager::Instance()->OnUpdateSetting.Raise(SETTING::NOTIFY);
    EXPECT_TRUE(Scheduled().empty());
    manager->ScheduleNotification(T::Mission, "c", 60 * 60, "3");
    EXPECT_TRUE(Scheduled().empty());
    Relaunch();
    // The list must also be empty in the saved profile, or the cancelled reminders would return
    // with the next launch.
    EXPECT_TRUE(profile->Notifications->ScheduledNotifications[T::Mission].empty());
}

TEST_F(PushNotificationTest, TheRushReminderLandsInTheNotificationCentre) {
    // The reminder is due when all rushes are back: 3 at most with 1 left means 2 are missing, and
    // 2 * 600 s gives the 1200 s expected below. With 2 left only one is missing, hence 600 s.
    UserDataLinks::MaxRushCount = [] { return 3; };
    UserDataLinks::RushCooldown = [] { return 600; };
    profile->Other->RushRemain = 1;
    profile->Other->LastRushTime = GameClock::Now();
    profile->SetRushPushNotify();
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    const auto& n = LocalNotifications::Scheduled()[0];
    EXPECT_EQ(n.Title, "Rush");
    EXPECT_EQ(n.Text, UserDataLinks::Text("Notify_FullRushTime"));
    // An exact comparison, which needs the game clock to stand still between scheduling and this
    // check.
    EXPECT_EQ(n.FireTime, GameClock::Now().AddSeconds(1200));
    // A new rush replaces it (the earlier record is cancelled first).
    profile->Other->RushRemain = 2;
    profile->SetRushPushNotify();
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::Scheduled()[0].FireTime, GameClock::Now().AddSeconds(600));
}
