/*
 * Checks how PushNotiData keeps scheduled notifications in one list per type: free indexes,
 * lookups, the removal of fired entries and the reading of stored ones. Each test loads a fresh
 * object, and entries it adds get fire times relative to the test clock. The stored form is a JSON
 * object keyed by type name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "game/data/PushNotiData.h"

using engine::DateTime;

namespace {

class PushNotiDataTest : public ProfileTest {
  protected:
    // Takes a non-const reference because looking up a type that has no list yet adds an empty
    // one.
    static std::vector<int> Indexes(PushNotiData& data, PushNotificationType type) {
        std::vector<int> out;
        for (const PushNotification& n : data.ScheduledNotifications[type]) out.push_back(n.Index);
        return out;
    }
    DateTime In(double seconds) { return app.clock().Now().AddSeconds(seconds); }
};

TEST_F(PushNotiDataTest, TheFreeIndexIsTheSmallestUnused) {
    PushNotiData data;
    data.Load();
    EXPECT_EQ(data.GetAvailableIndex(PushNotificationType::Drone), 0) << "no list";
    // Indexes 0, 1 and 3 leave a gap at 2, which must be filled before 4 is used.
    for (int i : {0, 1, 3}) data.Add(PushNotificationType::Drone, i, In(60), std::to_string(i), "back");
    EXPECT_EQ(data.GetAvailableIndex(PushNotificationType::Drone), 2);
    data.ScheduledNotifications[PushNotificationType::Rush].clear();
    EXPECT_EQ(data.GetAvailableIndex(PushNotificationType::Rush), 0) << "an empty list";
    EXPECT_EQ(data.GetNotification(PushNotificationType::Rush), nullptr);
    EXPECT_EQ(data.GetNotification(PushNotificationType::Drone)->Index, 0);
    EXPECT_EQ(data.GetNotificationById(PushNotificationType::Drone, 3)->Param, "3");
    EXPECT_EQ(data.GetNotificationById(PushNotificationType::Drone, 2), nullptr);
    EXPECT_EQ(data.GetNotificationById(PushNotificationType::Mission, 0), nullptr);
    EXPECT_EQ(data.GetNotification(PushNotificationType::Drone)->GetIdentifierString(), "Drone_0");
}

TEST_F(PushNotiDataTest, ARefreshDropsWhatFiredAndKeepsWhatIsDue) {
    PushNotiData data;
    data.Load();
    data.Add(PushNotificationType::Mission, 0, In(-30), "a", "");
    data.Add(PushNotificationType::Mission, 1, In(-1), "b", "");
    // One second either side of now decides: the entries at -30 and -1 seconds are dropped and the
    // one at +1 stays.
    data.Add(PushNotificationType::Mission, 2, In(1), "c", "");
    data.Add(PushNotificationType::Drone, 0, In(-5), "d", "");
    data.Refresh();
    EXPECT_EQ(Indexes(data, PushNotificationType::Mission), std::vector<int>{2});
    EXPECT_TRUE(data.ScheduledNotifications[PushNotificationType::Drone].empty());

    // Saved without upload, and read back after a restart.
    EXPECT_TRUE(MainKeys().empty());
    // The save leaves an entry among the cache keys and none among the main keys.
    EXPECT_FALSE(CacheKeys().empty());
    prefs.Reopen();
    PushNotiData next;
    next.Load();
    EXPECT_EQ(Indexes(next, PushNotificationType::Mission), std::vector<int>{2});
}

TEST_F(PushNotiDataTest, AParameterMatchesOnlyTheSameText) {
    PushNotiData data;
    data.Load();
    // A numeric comparison would take "03" for 3 and return index 0 instead of 1.
    data.Add(PushNotificationType::Mission, 0, In(60), "03", "");
    data.Add(PushNotificationType::Mission, 1, In(60), "3", "");
    data.Add(PushNotificationType::Mission, 2, In(60), "3", "");
    const PushNotification* found = data.GetNotificationByParam(PushNotificationType::Mission, "3");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Index, 1) << "the first match";
    EXPECT_EQ(data.GetNotificationByParam(PushNotificationType::Mission, "4"), nullptr);
    EXPECT_EQ(data.GetNotificationByParam(PushNotificationType::Drone, "3"), nullptr);
}

TEST_F(PushNotiDataTest, AStoredKindThatIsUnknownIsSkipped) {
    // Only the unknown kind is dropped; the Rush entry next to it still loads, though it gives
    // just three members.
    engine::Prefs::Protected().SetString(
        "PushNotiData_ScheduledNotifications",
        R"({"Comet":[{"Index":0}],"Rush":[{"Index":4,"FireTime":"2024-01-02T00:00:00","Type":4}]})");
    PushNotiData data;
    data.Load();
    EXPECT_EQ(data.ScheduledNotifications.size(), 1u);
    EXPECT_EQ(data.GetNotification(PushNotificationType::Rush)->FireTime, DateTime(2024, 1, 2));
}

}  // namespace
