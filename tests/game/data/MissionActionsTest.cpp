/*
 * Runs the mission board's actions against a loaded profile: adding by card, refreshing, locking,
 * starting, speeding up, collecting and discarding. Tests put known missions on the board, usually
 * start some with a team, and pass copies of them to MissionActions the way a popup would. Each
 * outcome is checked against the list, the resources and the fake reminder service. For refusals
 * the whole store is dumped before and compared after, so a partial write shows up. Many tests end
 * with a relaunch to confirm what was saved.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "ReminderFixture.h"
#include "game/config/ConfigMissionManager.h"
#include "game/data/HeroesData.h"
#include "game/data/MissionActions.h"
#include "game/data/MissionData.h"
#include "game/data/ResourceData.h"

namespace {

// Every stored key with its value as text: what a refused action must leave alone.
std::map<std::string, std::string> Store() {
    engine::Prefs& store = engine::Prefs::Protected();
    std::map<std::string, std::string> out;
    for (const std::string& key : store.KeysWithPrefix("")) {
        // The stored type picks the getter, so that each value is read as what it was written as.
        switch (*store.TypeOf(key)) {
            case engine::PrefsType::Int:
                out[key] = std::to_string(store.GetInt(key, 0));
                break;
            case engine::PrefsType::Float:
                out[key] = std::to_string(store.GetFloat(key, 0));
                break;
            case engine::PrefsType::String:
                out[key] = store.GetString(key, "");
                break;
        }
    }
    return out;
}

// The keys whose value differs between two dumps (empty: nothing was stored).
std::vector<std::string> Changed(const std::map<std::string, std::string>& before) {
    const auto after = Store();
    std::vector<std::string> keys;
    for (const auto& [k, v] : after)
        if (!before.count(k) || before.at(k) != v) keys.push_back(k);
    // The loop above walks the new dump and cannot see deleted keys, so the old dump is walked as
    // well.
    for (const auto& [k, v] : before)
        if (!after.count(k)) keys.push_back(k);
    return keys;
}

class MissionActionsTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        UserProfile& p = NewProfile();
        p.LoadData();
        user = &p;
        // Connected after the profile has loaded, so the counts the tests read start from their
        // own actions.
        reminders.Connect();
    }
    // An idle mission of row stt: star 4, 3600 s, 500 gold, for `slots` heroes of any kind.
    MissionActive Mission(int slot, int stt, int slots = 1) {
        // Fields not set here keep their defaults, which leave the mission idle and unlocked.
        MissionActive m;
        m.Slot = slot;
        m.missionRewardConfig.STT = stt;
        m.missionRewardConfig.Star = 4;
        m.missionRewardConfig.Time = 3600;
        m.missionRewardConfig.RewardType = "GOLD";
        m.missionRewardConfig.RewardCount = 500;
        m.missionRequire.slotHero = slots;
        return m;
    }
    // Replaces the list and saves at once, so a dump taken afterwards already contains the board
    // and later differences come from the action.
    void Board(std::vector<MissionActive> missions) {
        user->Mission->listDataMission = std::move(missions);
        user->Mission->Save(true);
    }
    // Takes a position in the list, not a Slot number. The reference is into the live vector, so
    // copy the mission before an action that may add or remove entries.
    MissionActive& At(std::size_t i) { return user->Mission->listDataMission.at(i); }
    void Gems(std::int64_t n) {
        // UpdateResource takes a difference, not a new balance: going from 10 gems to 200 passes
        // 190.
        user->Resources->UpdateResource(RESOURCE::GEM, n - user->GetResouces(RESOURCE::GEM), false);
        user->Resources->Save(true);
    }
    // A started mission (heroes LISA.. as needed).
    MissionActive Started(const MissionActive& idle, std::vector<HERO> team) {
        for (HERO h : team)
            if (!user->Heroes->GetHero(h)) user->Heroes->AddHero(h, 1, 4);
        EXPECT_EQ(MissionActions::Start(*user, idle, team).outcome, TimedOutcome::Done);
        // Looks the mission up again by Slot, because the copy returned must carry the end time
        // and team that Start filled in.
        for (const MissionActive& m : user->Mission->listDataMission)
            if (m.Slot == idle.Slot) return m;
        return MissionActive();
    }
    engine::DateTime Now() { return app.clock().Now(); }

    // Points to the profile made in SetUp. Relaunch destroys that profile, so the tests call it
    // last and read only the one it returns.
    UserProfile* user = nullptr;
    FakeReminders reminders;
};

TEST_F(MissionActionsTest, ACardAddsAMissionBeyondTheDailyFiveAndAMissingCardChangesNothing) {
    ASSERT_EQ(user->Mission->listDataMission.size(), 5u);
    // Brings the cards to exactly 2 whatever the profile started with, enough for the two rounds
    // and none for the later refusal.
    user->Resources->UpdateResource(RESOURCE::MISSION_CARD_2, 2 - user->GetResouces(RESOURCE::MISSION_CARD_2),
                                    false);
    for (int round = 0; round < 2; ++round)
        ASSERT_EQ(MissionActions::AddByCard(*user, 2).outcome, TimedOutcome::Done);
    EXPECT_EQ(user->Mission->listDataMission.size(), 7u);
    EXPECT_EQ(user->GetResouces(RESOURCE::MISSION_CARD_2), 0);
    // The new missions take free slot numbers and come from the card's table (list 2).
    std::set<int> slots;
    for (const MissionActive& m : user->Mission->listDataMission) slots.insert(m.Slot);
    // A set keeps each number once, so seven entries mean that no slot was given twice.
    EXPECT_EQ(slots.size(), 7u);
    const auto& table = config->configMissonManager->listReward2;
    EXPECT_NE(
        std::find(table.begin(), table.end(), user->Mission->listDataMission.back().missionRewardConfig),
        table.end());

    const auto before = Store();
    TimedResult none = MissionActions::AddByCard(*user, 2);
    EXPECT_EQ(none.outcome, TimedOutcome::NotEnoughCurrency);
    EXPECT_EQ(none.missing, "MISSION_CARD_2");
    EXPECT_TRUE(Changed(before).empty());
    EXPECT_EQ(Relaunch().Mission->listDataMission.size(), 7u);
}

TEST_F(MissionActionsTest, TheRefreshCostsTwentyPerIdleUnlockedMissionAndRedrawsOnlyThose) {
    // Rows 900+ are no table's: a redraw always changes them.
    Board({Mission(0, 900), Mission(1, 901), Mission(2, 902), Mission(3, 903)});
    At(2).isLock = true;
    // Copied before the refresh, so that the running mission can be compared field by field
    // afterwards.
    const MissionActive running = Started(At(3), {HERO::LISA});
    // Of four missions one is locked and one is running, which leaves two at 20 gems each.
    EXPECT_EQ(MissionActions::RefreshCost(*user->Mission), 40);

    // One gem short of the cost, so the refusal is tested right at its border.
    Gems(39);
    auto before = Store();
    EXPECT_EQ(MissionActions::Refresh(*user).outcome, TimedOutcome::NotEnoughCurrency);
    EXPECT_TRUE(Changed(before).empty());

    Gems(100);
    const MissionActive locked = At(2);
    ASSERT_EQ(MissionActions::Refresh(*user).outcome, TimedOutcome::Done);
    EXPECT_EQ(user->GetResouces(RESOURCE::GEM), 60);
    EXPECT_LT(At(0).missionRewardConfig.STT, 900);
    EXPECT_LT(At(1).missionRewardConfig.STT, 900);
    // A redraw replaces the reward but the mission keeps its slot number.
    EXPECT_EQ(At(0).Slot, 0);
    EXPECT_EQ(At(2), locked);
    EXPECT_EQ(At(3), running);

    // Nothing idle and unlocked: no cost and nothing happens.
    Board({locked, running});
    EXPECT_EQ(MissionActions::RefreshCost(*user->Mission), 0);
    before = Store();
    EXPECT_EQ(MissionActions::Refresh(*user).outcome, TimedOutcome::NothingToDo);
    EXPECT_TRUE(Changed(before).empty());
}

TEST_F(MissionActionsTest, LockingTogglesIdleMissionsOnly) {
    Board({Mission(0, 900), Mission(1, 901)});
    EXPECT_EQ(MissionActions::ToggleLock(*user, At(0)).outcome, TimedOutcome::Done);
    EXPECT_TRUE(At(0).isLock);
    const MissionActive running = Started(At(1), {HERO::LISA});
    // The lock of a running mission is refused, and its flag must stay as it was.
    EXPECT_EQ(MissionActions::ToggleLock(*user, running).outcome, TimedOutcome::Running);
    EXPECT_FALSE(At(1).isLock);
    EXPECT_TRUE(Relaunch().Mission->listDataMission.at(0).isLock);
}

TEST_F(MissionActionsTest, StartingSendsAWholeFreeTeamAndSchedulesTheReminderForTheEnd) {
    Board({Mission(0, 7, 2), Mission(1, 8, 1)});
    user->Heroes->AddHero(HERO::LISA, 1, 4);
    user->Heroes->AddHero(HERO::GON, 1, 4);
    // Copies, not references: the first is used again once the listed mission has started, and
    // must still describe the idle one.
    const MissionActive first = At(0), second = At(1);

    // Refused teams change nothing: too few, a hero not owned, the same hero twice.
    const auto before = Store();
    for (const std::vector<HERO>& team :
         {std::vector<HERO>{HERO::LISA}, {HERO::LISA, HERO::NONE}, {HERO::LISA, HERO::LISA}})
        EXPECT_EQ(MissionActions::Start(*user, first, team).outcome, TimedOutcome::NotEnoughHeroes);
    EXPECT_TRUE(Changed(before).empty());
    EXPECT_EQ(reminders.scheduled, 0);

    ASSERT_EQ(MissionActions::Start(*user, first, {HERO::LISA, HERO::GON}).outcome, TimedOutcome::Done);
    EXPECT_TRUE(At(0).isRunning);
    EXPECT_EQ(At(0).timeOpen, Now().AddSeconds(3600));
    EXPECT_EQ(At(0).listHeroUse, (std::vector<HERO>{HERO::LISA, HERO::GON}));
    // The reminder's parameter is the row number STT, 7 here, and not the slot, which is 0.
    EXPECT_EQ(reminders.Times(PushNotificationType::Mission, "7"),
              std::vector<engine::DateTime>{Now().AddSeconds(3600)});
    EXPECT_EQ(reminders.Data().ScheduledNotifications[PushNotificationType::Mission].front().Content,
              "Notify_MissionComplete");
    // Heroes away on a mission are nobody's team; a started copy is gone for a second start.
    EXPECT_EQ(MissionActions::Start(*user, second, {HERO::LISA}).outcome, TimedOutcome::NotEnoughHeroes);
    EXPECT_EQ(MissionActions::Start(*user, first, {HERO::LISA, HERO::GON}).outcome, TimedOutcome::Gone);
    EXPECT_EQ(Relaunch().Mission->listDataMission.at(0).listHeroUse.size(), 2u);
}

TEST_F(MissionActionsTest, FinishingNowCostsTwoGemsPerStartedMinuteAndCancelsTheReminder) {
    Board({Mission(0, 7)});
    const MissionActive running = Started(At(0), {HERO::LISA});
    struct Case {
        double secondsLeft;
        int price;
    };
    // A started minute counts in full: 601 seconds are 11 minutes and cost 22, 600 are 10 and cost
    // 20, a single second still costs 2, and nothing left costs nothing.
    for (Case c : {Case{601, 22}, Case{600, 20}, Case{1, 2}, Case{0, 0}}) {
        MissionActive m = running;
        m.timeOpen = Now().AddSeconds(c.secondsLeft);
        EXPECT_EQ(MissionActions::FinishNowPrice(m), c.price) << c.secondsLeft;
    }

    Gems(10);
    auto before = Store();
    TimedResult poor = MissionActions::FinishNow(*user, running, 120);
    EXPECT_EQ(poor.outcome, TimedOutcome::NotEnoughCurrency);
    EXPECT_EQ(poor.missing, "GEM");
    EXPECT_TRUE(Changed(before).empty());

    Gems(200);
    // The caller passes the price and that amount is charged: 200 gems less 120 leaves 80. 120 is
    // also what the full 3600 seconds cost, 60 minutes at 2 gems.
    ASSERT_EQ(MissionActions::FinishNow(*user, running, 120).outcome, TimedOutcome::Done);
    EXPECT_EQ(user->GetResouces(RESOURCE::GEM), 80);
    EXPECT_TRUE(MissionActions::IsFinished(At(0)));
    EXPECT_EQ(reminders.cancelled, 1);
    EXPECT_TRUE(reminders.Times(PushNotificationType::Mission, "7").empty());
}

TEST_F(MissionActionsTest, AdsTakeThirtyMinutesOffMoveOnlyTheirOwnReminderAndStopAtTwentyADay) {
    // Two missions of one row: their reminders share the parameter.
    Board({Mission(0, 7), Mission(1, 7), Mission(2, 8)});
    MissionActive a = Started(At(0), {HERO::LISA});
    // Started a minute apart, the two missions end at different times, which is all that tells
    // their reminders apart under the shared parameter.
    app.clock().Advance(60.0);
    const MissionActive b = Started(At(1), {HERO::GON});
    const engine::DateTime bEnd = b.timeOpen;

    ASSERT_EQ(MissionActions::ReduceByAd(*user, a).outcome, TimedOutcome::Done);
    EXPECT_EQ(At(0).timeOpen, a.timeOpen.AddMinutes(-30));
    EXPECT_EQ(reminders.Times(PushNotificationType::Mission, "7"),
              (std::vector<engine::DateTime>{a.timeOpen.AddMinutes(-30), bEnd}));
    EXPECT_EQ(user->Mission->countWatchAds, 19);

    // With 20 minutes left an ad finishes it (ten minutes in the past) and its reminder goes.
    a = At(0);
    app.clock().SetLocal(a.timeOpen.AddMinutes(-20));
    ASSERT_EQ(MissionActions::ReduceByAd(*user, a).outcome, TimedOutcome::Done);
    EXPECT_EQ(At(0).timeOpen, Now().AddMinutes(-10));
    EXPECT_TRUE(MissionActions::IsFinished(At(0)));
    EXPECT_EQ(reminders.Times(PushNotificationType::Mission, "7"), std::vector<engine::DateTime>{bEnd});

    // The day's last ads, then only the refusal, which changes nothing.
    while (user->Mission->countWatchAds > 0)
        ASSERT_EQ(MissionActions::ReduceByAd(*user, At(1)).outcome, TimedOutcome::Done);
    const auto before = Store();
    EXPECT_EQ(MissionActions::ReduceByAd(*user, At(1)).outcome, TimedOutcome::NoAdsLeft);
    EXPECT_TRUE(Changed(before).empty());
    // The new day gives twenty again.
    user->Mission->RenewBoard();
    EXPECT_EQ(MissionActions::ReduceByAd(*user, At(1)).outcome, TimedOutcome::Done);
}

TEST_F(MissionActionsTest, CollectingGrantsAFinishedMissionOnceAndKeepsARefusedOne) {
    Board({Mission(0, 7), Mission(1, 8)});
    // Set before the start, so that the running mission and its copy both carry the reward type
    // that cannot be granted.
    At(1).missionRewardConfig.RewardType = "NO_SUCH_REWARD";
    const MissionActive m = Started(At(0), {HERO::LISA});
    const MissionActive bad = Started(At(1), {HERO::GON});
    const std::int64_t gold = user->GetResouces(RESOURCE::GOLD);

    auto before = Store();
    EXPECT_EQ(MissionActions::Collect(*user, m).outcome, TimedOutcome::NotFinished);
    EXPECT_TRUE(Changed(before).empty());

    // Advances exactly to the end time, so a mission counts as finished at that very second and
    // not only after it.
    app.clock().Advance(3600.0);
    TimedResult done = MissionActions::Collect(*user, m);
    ASSERT_EQ(done.outcome, TimedOutcome::Done);
    EXPECT_EQ(done.granted, Reward("GOLD", 500));
    EXPECT_EQ(user->GetResouces(RESOURCE::GOLD), gold + 500);
    EXPECT_EQ(user->Mission->listDataMission.size(), 1u);
    // A doubled tap finds nothing to collect.
    EXPECT_EQ(MissionActions::Collect(*user, m).outcome, TimedOutcome::Gone);
    EXPECT_EQ(user->GetResouces(RESOURCE::GOLD), gold + 500);

    before = Store();
    // The unknown reward type is refused with nothing stored, so the mission is not lost. It sits
    // at position 0 now, since the collected one has left the list.
    EXPECT_EQ(MissionActions::Collect(*user, bad).outcome, TimedOutcome::Refused);
    EXPECT_TRUE(Changed(before).empty());
    EXPECT_EQ(At(0), bad);
}

TEST_F(MissionActionsTest, DiscardingDropsTheMissionAndItsOwnReminderOnly) {
    Board({Mission(0, 7), Mission(1, 7), Mission(2, 9)});
    const MissionActive a = Started(At(0), {HERO::LISA});
    // Five seconds give the two reminders of row 7 different times, so cancelling the wrong one
    // would be noticed.
    app.clock().Advance(5.0);
    const MissionActive b = Started(At(1), {HERO::GON});
    ASSERT_EQ(MissionActions::Discard(*user, a).outcome, TimedOutcome::Done);
    EXPECT_EQ(reminders.Times(PushNotificationType::Mission, "7"), std::vector<engine::DateTime>{b.timeOpen});
    // The popup's copy of a discarded mission acts on nothing, not on the mission after it.
    EXPECT_EQ(MissionActions::ReduceByAd(*user, a).outcome, TimedOutcome::Gone);
    // A price of 0 rules out missing gems as a reason, so the result depends on the mission alone.
    EXPECT_EQ(MissionActions::FinishNow(*user, a, 0).outcome, TimedOutcome::Gone);
    EXPECT_EQ(At(0), b);
    // Still the full 20: the ad tried on the discarded mission was not counted.
    EXPECT_EQ(user->Mission->countWatchAds, 20);
    // An idle one goes without a reminder to cancel.
    ASSERT_EQ(MissionActions::Discard(*user, At(1)).outcome, TimedOutcome::Done);
    EXPECT_EQ(reminders.cancelled, 1);
    EXPECT_EQ(Relaunch().Mission->listDataMission.size(), 1u);
}

}  // namespace
