/*
 * Checks that the OtherData part of a profile settles its defaults on the first load, stores them
 * and reads them back later, and that its mail list and reward states survive a save. Most tests
 * work directly on an OtherData object and the protected store; prefs.Reopen() stands for a new
 * launch, while the rename test loads whole profiles through the fixture. The exact time
 * comparisons rely on the test clock standing still between a load and its check. The last test
 * needs no store and compares two writers of the mail list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "engine/platform/DeviceInfo.h"
#include "game/config/SubsystemConfig.h"
#include "game/data/DataManager.h"
#include "game/data/Database.h"
#include "game/data/MailData.h"
#include "game/data/OtherData.h"
#include "support/LogCapture.h"

using engine::DateTime;
using engine::Prefs;
using S = CLAIM_STATE;

namespace {

class OtherDataTest : public ProfileTest {
  protected:
    // The device identifier and the social name are static and outlive the fixture, so a value
    // left here could change a nickname or trigger a rename in a later test.
    void TearDown() override {
        engine::DeviceInfo::SetUniqueIdentifier("");
        DataManager::FbName.clear();
        ProfileTest::TearDown();
    }
    DateTime Now() { return app.clock().Now(); }
};

TEST_F(OtherDataTest, ThePlayerNumberIsDrawnOnceAndKept) {
    OtherData first;
    first.Load();
    ASSERT_TRUE(Prefs::Protected().HasKey("OtherData_ID"));
    EXPECT_EQ(Prefs::Protected().GetInt("OtherData_ID", -1), first.ID);
    EXPECT_GE(first.ID, 0);
    EXPECT_LT(first.ID, 100'000'000);

    for (int launch = 0; launch < 3; ++launch) {
        prefs.Reopen();
        OtherData next;
        next.Load();
        EXPECT_EQ(next.ID, first.ID);
    }

    // A number written from elsewhere (a server download) is what loads.
    Prefs::Protected().SetInt("OtherData_ID", 4242);
    prefs.Reopen();
    OtherData downloaded;
    downloaded.Load();
    EXPECT_EQ(downloaded.ID, 4242);
    EXPECT_EQ(Prefs::Protected().GetInt("OtherData_ID", -1), 4242);
}

TEST_F(OtherDataTest, TheRegistrationTimeIsStoredByTheFirstLoadThatLacksIt) {
    // An older save with a number but no registration or first-login time.
    Prefs::Protected().SetInt("OtherData_ID", 77);
    const DateTime firstStart = Now();
    OtherData first;
    first.Load();
    EXPECT_EQ(ReadStored("OtherData_RegisterTime"), StoredValue(firstStart.ToString()));
    EXPECT_EQ(ReadStored("OtherData_FirstTimeLogin"), StoredValue(firstStart.ToString()));

    // Days later the day index still counts from that first start, and an
    // unchanged load and save write nothing.
    app.clock().Advance(3 * 86'400);
    prefs.Reopen();
    OtherData later;
    later.Load();
    EXPECT_EQ(later.RegisterTime, firstStart);
    EXPECT_EQ(later.GetDayIndex(), 3);
    // With sentinels in place, a write shows up even where the written value would equal the
    // stored one.
    Tamper("OtherData_");
    later.Save(true);
    EXPECT_EQ(Rewritten(), std::vector<std::string>{});
}

TEST_F(OtherDataTest, TheDefaultNicknameIsHashedFromTheDeviceIdentifier) {
    const std::string device = "a1b2c3d4e5f60718";
    engine::DeviceInfo::SetUniqueIdentifier(device);
    OtherData o;
    o.Load();
    ASSERT_EQ(o.Nickname.size(), 10u);
    EXPECT_EQ(o.Nickname.substr(0, 5), "Hero#");
    // Neither the identifier's first five characters as suffix nor its first three, "a1b",
    // anywhere in the name may show through.
    EXPECT_NE(o.Nickname, "Hero#" + device.substr(0, 5));
    EXPECT_EQ(o.Nickname.find(device.substr(0, 3)), std::string::npos);
    // The same device always gets the same name; another device another one.
    EXPECT_EQ(OtherData::DefaultNickname(device), o.Nickname);
    // The two identifiers differ in the last character alone, so a hash over just a leading part
    // would fail here.
    EXPECT_NE(OtherData::DefaultNickname("a1b2c3d4e5f60719"), o.Nickname);
}

TEST_F(OtherDataTest, FreshDefaults) {
    OtherData o;
    o.Load();
    EXPECT_EQ(o.LevelUpRewardIndex, 3);
    EXPECT_EQ(o.RatedGame, -1);
    EXPECT_EQ(o.NewbieRewardStates, std::vector<S>(7, S::UNCLAIMABLE));
    EXPECT_EQ(o.ReturnedRewardStates.size(), 7u);
    EXPECT_EQ(o.LastTimeLogin, Now().AddDays(-100));
    EXPECT_EQ(o.LastTimeLogoff, Now().AddDays(-10));
    EXPECT_EQ(o.LastRushTime, Now().AddSeconds(-5));
    EXPECT_EQ(o.RegisterTime, Now());
    EXPECT_EQ(o.RushRemain, config->SubsystemCfg->BaseRushCount);
    // The first load keeps the registration time it shows.
    EXPECT_EQ(ReadStored("OtherData_RegisterTime"), StoredValue(Now().ToString()));
}

TEST_F(OtherDataTest, CheckInStatesHaveOneKeyPerDay) {
    // The trailing digit is the zero-based day and the stored number is the state's value: 3 loads
    // as CLAIMED, and CLAIMABLE is written as 1 below.
    Prefs::Protected().SetInt("OtherData_NewbieRewardStates3", 3);
    Prefs::Protected().SetInt("OtherData_ReturnedRewardStates0", 9);  // no such state
    testing_support::LogCapture log;
    OtherData o;
    o.Load();
    EXPECT_EQ(o.NewbieRewardStates[3], S::CLAIMED);
    // A number outside the enum falls back to UNCLAIMABLE, with a warning that names the key.
    EXPECT_EQ(o.ReturnedRewardStates[0], S::UNCLAIMABLE);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "OtherData_ReturnedRewardStates0"));

    o.NewbieRewardStates[6] = S::CLAIMABLE;
    o.Save(false);
    EXPECT_EQ(ReadStored("OtherData_NewbieRewardStates6"), StoredValue(1));
    // Day 5 still holds its default, so the save creates no key for it.
    EXPECT_FALSE(Prefs::Protected().HasKey("OtherData_NewbieRewardStates5"));
}

TEST_F(OtherDataTest, NewbieLastsUntilTheLastDayIsClaimed) {
    OtherData o;
    o.NewbieRewardStates = std::vector<S>(7, S::CLAIMED);
    EXPECT_FALSE(o.IsNewbie());
    // Day 6 alone decides: claiming it ends the newbie period even with the six days before it
    // unclaimed, while LOCKED_CLAIMABLE does not count as claimed.
    o.NewbieRewardStates = std::vector<S>(7, S::UNCLAIMABLE);
    o.NewbieRewardStates[6] = S::CLAIMED;
    EXPECT_FALSE(o.IsNewbie());
    o.NewbieRewardStates[6] = S::LOCKED_CLAIMABLE;
    EXPECT_TRUE(o.IsNewbie());
}

TEST_F(OtherDataTest, AReturnedUserIsAwayMoreThanAWeekUntilEveryDayIsReached) {
    struct Case {
        double daysAway;
        std::vector<S> states;
        bool returned;
    };
    // Being away 8 days starts a return and 6 does not. With the first day claimed, the return
    // goes on after just 1 day away; with the last day already CLAIMABLE, even 30 days away no
    // longer count.
    const std::vector<Case> cases = {
        {8, std::vector<S>(7, S::UNCLAIMABLE), true},
        {6, std::vector<S>(7, S::UNCLAIMABLE), false},
        {1,
         {S::CLAIMED, S::CLAIMABLE, S::UNCLAIMABLE, S::UNCLAIMABLE, S::UNCLAIMABLE, S::UNCLAIMABLE,
          S::UNCLAIMABLE},
         true},
        {30,
         std::vector<S>{S::CLAIMED, S::CLAIMED, S::CLAIMED, S::CLAIMED, S::CLAIMED, S::CLAIMED, S::CLAIMABLE},
         false},
    };
    for (const Case& c : cases) {
        OtherData o;
        o.LastTimeLogoff = Now().AddDays(-c.daysAway);
        o.ReturnedRewardStates = c.states;
        EXPECT_EQ(o.IsReturnedUser(), c.returned) << c.daysAway << " days away";
    }
}

TEST_F(OtherDataTest, DayIndexCountsCalendarDaysSinceRegistration) {
    app.clock().SetLocal(DateTime(2024, 3, 10, 23, 59, 0));
    OtherData o;
    o.RegisterTime = Now();
    EXPECT_EQ(o.GetDayIndex(), 0);
    // 61 seconds after 23:59:00 is 00:00:01 on 11 March, so the index becomes 1; dividing the
    // elapsed time by 24 hours would still give 0.
    app.clock().Advance(61);
    EXPECT_EQ(o.GetDayIndex(), 1);
}

TEST_F(OtherDataTest, MailsEndAtTheirEndTimeAndAreAlwaysUploaded) {
    OtherData o;
    o.Load();
    // Mail a ends at this very moment and b one second later, so an end time equal to now already
    // counts as expired.
    o.listMail = {MailData("a", {"GOLD"}, {100}, "t", "c", Now(), 0, true),
                  MailData("b", {"GEM", "LISA"}, {5, 1}, "t", "c", Now().AddSeconds(1), 1, false)};
    o.RemoveExpiredMail();
    ASSERT_EQ(o.listMail.size(), 1u);
    EXPECT_EQ(o.listMail[0].id, "b");

    // The load may already have queued keys, so only names absent from this snapshot are credited
    // to the save.
    std::map<std::string, std::string> before = MainKeys();
    o.Save(false);
    std::vector<std::string> uploaded;
    for (const auto& [n, key] : MainKeys())
        if (!before.count(n)) uploaded.push_back(key);
    EXPECT_EQ(uploaded, std::vector<std::string>{"OtherData_listMail"});
    EXPECT_EQ(ReadStored("OtherData_listMail"),
              StoredValue(R"([{"RewardCodeName":["GEM","LISA"],"RewardQuality":[5,1],"content":"c","id":"b",)"
                          R"("isOffline":false,"status":1,"timeEnd":"2024-01-01T00:00:01","title":"t"}])"));

    OtherData again;
    again.Load();
    EXPECT_EQ(again.listMail, o.listMail);
}

TEST_F(OtherDataTest, AServerMailWithNullOrMissingMembersReadsWithDefaults) {
    Prefs::Protected().SetString("OtherData_listMail", R"([{"id":"s1","content":null,"status":2}])");
    OtherData o;
    o.Load();
    ASSERT_EQ(o.listMail.size(), 1u);
    EXPECT_EQ(o.listMail[0].id, "s1");
    // Null is treated like an absent member, while a given one such as status 2 is kept.
    EXPECT_EQ(o.listMail[0].content, "");
    EXPECT_EQ(o.listMail[0].status, 2);
    EXPECT_TRUE(o.listMail[0].RewardCodeName.empty());
}

TEST_F(OtherDataTest, TheProfileTakesTheSocialNameWhenItDiffers) {
    int renames = 0;
    // The callback refers to a local variable, so the link must not outlive the test; the
    // fixture's TearDown resets it.
    UserDataLinks::ChangeName = [&] { ++renames; };
    NewProfile().LoadData();
    EXPECT_EQ(renames, 0);  // no social name

    // Copied before Relaunch() destroys this profile. The nickname loads again unchanged and
    // equals the social name, so no rename follows.
    DataManager::FbName = profile->Other->Nickname;
    Relaunch();
    EXPECT_EQ(renames, 0);

    DataManager::FbName = "Someone Else";
    Relaunch();
    EXPECT_EQ(renames, 1);
}

}  // namespace

// The mail list's direct writer gives the very text of the JSON writer, so
// a save writes what earlier builds wrote and reads back.
TEST(MailListText, TheDirectWriterWritesWhatTheJsonWriterWrites) {
    // The samples hold what two writers could render differently: a default mail, quotes,
    // backslashes, control characters, multi-byte and invalid UTF-8, the smallest 64-bit integer
    // and year 1. That integer is written as a subtraction because its positive counterpart does
    // not fit in a long long.
    std::vector<MailData> mails = {
        {},
        MailData("m\"1", {"GOLD", "LISA"}, {1, -9223372036854775807LL - 1}, "T\\itle\n\t", "caf\xc3\xa9 \x01",
                 engine::DateTime(2030, 1, 2, 3, 4, 5), 2, true),
        MailData("bad \xff", {}, {}, "", "", engine::DateTime(1, 1, 1), -1, false),
    };
    // Lists of 0 to 3 mails cover the empty array and the commas between elements.
    for (std::size_t n = 0; n <= mails.size(); ++n) {
        std::vector<MailData> list(mails.begin(), mails.begin() + static_cast<std::ptrdiff_t>(n));
        std::string direct;
        AppendSavedJson(direct, list);
        EXPECT_EQ(direct, Database::ToJsonText(nlohmann::json(list))) << n;
    }
}
