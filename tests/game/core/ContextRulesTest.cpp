/*
 * Checks the rules that Context applies on top of clock, configuration, profile, ads and backend:
 * damage, weekly and daily calendars, delayed calls, ad rewards, pack mails, shot sounds and
 * online requests. Plain tests cover rules that need no profile; the fixture classes add a stepped
 * app and a user profile. Much of the state is static, so tests set it up first and put back what
 * later tests would notice. Time passes only when a test moves the fake clock or steps the app,
 * which is how waits and replies are brought to their end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DeviceInfo.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/Yielders.h"
#include "game/data/CampaignData.h"
#include "game/data/FormationData.h"
#include "game/data/IAPData.h"
#include "game/data/MailData.h"
#include "game/data/OtherData.h"
#include "game/data/ProfileFixture.h"
#include "game/data/ZoneData.h"
#include "game/online/AnalyticManager.h"

namespace {

// An empty behaviour, needed because routines are started on a component.
struct Host : engine::Behaviour {};

// Keeps the order in which events were logged, so comparing the result checks sequence as well as
// content.
std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& e : engine::Analytics::Events()) names.push_back(e.name);
    return names;
}

}  // namespace

// Without configuration the element factor is 1, so the formula alone shows.
TEST(ContextRulesTest, DamageFormulaInSinglePrecision) {
    // def is taken off first; extra and crit are percentages that go into separate factors, so 20
    // gives 1.2 and 50 gives 1.5. They multiply each other and are not added to 70.
    struct Case {
        float atk, def, extra, reduce, crit;
        bool negation;
        float expected;
    } cases[] = {
        {100, 100, 0, 0, 0, false, 0},     // not above def
        {100, 100, 0, 0, 0, true, 100},    // armour negation: atk alone counts
        {50, 100, 0, 0, 0, true, 50},      // even below def
        {200, 50, 20, 0, 50, false, 270},  // 1.2 x (150 x 1.5)
        {200, 50, 0, 250, 0, false, 0},    // reduction 150 over the bonus: clamped, never heals
        {200, 50, 0, 200, 0, false, 0},    // exactly cancelled
        {1000.3f, 0.1f, 33.3f, 0, 0, false, (1.0f + 33.3f / 100.0f) * ((1000.3f - 0.1f) * 1.0f)},
    };
    // EXPECT_EQ compares floats exactly. The last row spells its expected value as a float
    // expression, because the same sum done in double and then narrowed could differ in the last
    // bit.
    for (const Case& c : cases)
        EXPECT_EQ(Context::CompareDamage(c.atk, c.def, ELEMENT::NONE, ELEMENT::NONE, c.extra, c.reduce,
                                         c.negation, c.crit),
                  c.expected)
            << c.atk << " vs " << c.def;
}

TEST(ContextRulesTest, WeeklyPeriodStartsOnWednesdayMidnightUtc) {
    auto clock = std::make_shared<engine::FakeClock>();
    // The current clock is global. It is cleared at the end of the test so that later tests do not
    // go on reading this fake one.
    engine::Clock::SetCurrent(clock);
    struct Case {
        engine::DateTime now, expected;
    } cases[] = {
        {engine::DateTime(2024, 1, 3, 23, 59, 0), engine::DateTime(2024, 1, 3)},  // a Wednesday
        {engine::DateTime(2024, 1, 3), engine::DateTime(2024, 1, 3)},
        {engine::DateTime(2024, 1, 9, 12, 0, 0), engine::DateTime(2024, 1, 3)},  // Tuesday: six days back
        {engine::DateTime(2024, 1, 7, 1, 0, 0), engine::DateTime(2024, 1, 3)},   // Sunday
        {engine::DateTime(2024, 1, 6, 0, 0, 0), engine::DateTime(2024, 1, 3)},   // Saturday
        {engine::DateTime(2024, 3, 1, 8, 0, 0), engine::DateTime(2024, 2, 28)},  // across a month
    };
    for (const Case& c : cases) {
        clock->Set(c.now);
        EXPECT_EQ(Context::GetTimeResetEvent(), c.expected) << c.now.ToString();
    }
    // Local time does not move it: the period is UTC.
    clock->SetLocalOffset(engine::TimeSpan::FromHours(-10));
    // With the offset of -10 hours this instant is still Tuesday 16:00 for the player. Working
    // from local time would give the period of 27 December instead of 3 January.
    clock->Set(engine::DateTime(2024, 1, 3, 2, 0, 0));
    EXPECT_EQ(Context::GetTimeResetEvent(), engine::DateTime(2024, 1, 3));
    engine::Clock::SetCurrent(nullptr);
}

TEST(ContextRulesTest, ElementCalendarByLocalWeekdayAndBossIndex) {
    auto clock = std::make_shared<engine::FakeClock>();
    engine::Clock::SetCurrent(clock);
    using Z = std::vector<ZONE>;
    // 2024-01-01 is a Monday.
    const Z byDay[] = {Z{ZONE::THUNDER},
                       Z{ZONE::WOOD},
                       Z{ZONE::FIRE},
                       Z{ZONE::WATER},
                       Z{ZONE::THUNDER, ZONE::FIRE},
                       Z{ZONE::WOOD, ZONE::WATER},
                       Z{ZONE::THUNDER, ZONE::WOOD, ZONE::FIRE, ZONE::WATER}};
    for (int d = 0; d < 7; ++d) {
        // Day 0 is Monday 1 January and day 6 is Sunday 7 January, set as local noon so that the
        // date is well away from midnight.
        clock->SetLocal(engine::DateTime(2024, 1, 1 + d, 12, 0, 0));
        EXPECT_EQ(Context::GetZoneUnlockElementMode(), byDay[d]) << "day " << d;
    }
    // Late Sunday UTC is already Monday for a player ahead of UTC.
    clock->SetLocalOffset(engine::TimeSpan::FromHours(7));
    // 20:00 UTC plus seven hours is 03:00 on Monday. The UTC weekday would have opened all four
    // Sunday zones instead of THUNDER alone.
    clock->Set(engine::DateTime(2024, 1, 7, 20, 0, 0));
    EXPECT_EQ(Context::GetZoneUnlockElementMode(), Z{ZONE::THUNDER});
    engine::Clock::SetCurrent(nullptr);

    const std::pair<ZONE, int> bosses[] = {
        {ZONE::THUNDER, 3}, {ZONE::WOOD, 7}, {ZONE::FIRE, 11}, {ZONE::WATER, 11}};
    // The stage stays at 3, so the differences come from the zone: WOOD lies 4 above THUNDER and
    // FIRE 8 above it.
    for (auto [zone, index] : bosses) {
        Context::selectedElementZone = zone;
        Context::selectedElementStage = 3;
        EXPECT_EQ(Context::GetIndexBossElementMode(), index);
    }
    const std::pair<ZONE, FilterType> filters[] = {{ZONE::THUNDER, FilterType::THUNDER_WOOD},
                                                   {ZONE::WOOD, FilterType::WOOD_FIRE},
                                                   {ZONE::FIRE, FilterType::FIRE_WATER},
                                                   {ZONE::WATER, FilterType::WATER_THUNDER},
                                                   {ZONE::NONE, FilterType::WATER_THUNDER}};
    // NONE is included to pin the fallback: it gets the same filter as WATER.
    for (auto [zone, filter] : filters) {
        Context::selectedElementZone = zone;
        EXPECT_EQ(Context::GetHeroTypeCanUseElementMode(), filter) << EnumName(zone);
    }
    // Puts back the starting values of these static fields, which ContextTest expects to find when
    // it runs in the same process.
    Context::selectedElementZone = ZONE::FIRE;
    Context::selectedElementStage = 1;
}

TEST(ContextRulesTest, SharedWaitsRoundToHundredths) {
    // The cache outlives a test, so only its growth can be checked. The growth of one also
    // requires that no earlier code asked for 0.5 seconds.
    const std::size_t before = Yielders::CachedCount();
    engine::detail::WaitAwaiter a = Yielders::Get(0.499f);
    engine::detail::WaitAwaiter b = Yielders::Get(0.5f);
    engine::detail::WaitAwaiter c = Yielders::Get(0.504f);
    EXPECT_EQ(Yielders::CachedCount(), before + 1);
    EXPECT_DOUBLE_EQ(a.seconds, 0.5);
    EXPECT_DOUBLE_EQ(b.seconds, 0.5);
    EXPECT_DOUBLE_EQ(c.seconds, 0.5);
    // 0.125 has an exact float value, so 12.5 hundredths is a true tie; it goes to the even 12,
    // where rounding half up would give 0.13.
    EXPECT_DOUBLE_EQ(Yielders::Get(0.125f).seconds, 0.12);  // half to even
}

class ContextRoutinesTest : public testing_support::HeadlessTest {
  protected:
    // This initializer runs after the HeadlessTest base is constructed and before SetUp.
    Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(ContextRoutinesTest, DelayedAndRepeatedCalls) {
    std::vector<std::string> log;
    // Both routines wait one second. This one is started first, and the log below expects it to
    // resume first, so "later" comes before the second "tick".
    host->StartRoutine(Context::IECallback(1.0f, [&] { log.push_back("later"); }));
    host->StartRoutine(Context::IECallbackLoop(
        1.0f, 3, [&] { log.push_back("tick"); }, [&] { log.push_back("end"); }));
    EXPECT_EQ(log, (std::vector<std::string>{"tick"}));  // the first call runs at once
    // The extra 0.05 seconds takes the app past the one-second mark instead of landing on it.
    app.StepSeconds(1.05);
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "later", "tick"}));
    // The loop's calls fall at 0, 1 and 2 seconds. At 3.15 seconds in total the third has run and
    // so has the end callback, with no fourth tick.
    app.StepSeconds(2.1);
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "later", "tick", "tick", "end"}));

    log.clear();
    // A count of zero makes no call at all, and the end callback runs at once, without waiting for
    // the interval.
    host->StartRoutine(Context::IECallbackLoop(
        1.0f, 0, [&] { log.push_back("tick"); }, [&] { log.push_back("end"); }));
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
}

TEST_F(ContextRoutinesTest, ExitGameQuits) {
    // Shows that the flag was clear before the call, so a value left by an earlier test cannot
    // pass for the result.
    EXPECT_FALSE(engine::Application::isQuitting());
    Context::ExitGame();
    EXPECT_TRUE(engine::Application::isQuitting());
}

class ContextAdsTest : public ProfileTest {
  protected:
    // The base goes first, then the global ad and analytics state is emptied. The show length is
    // set after Ads::Reset(), the same order that the ad test repeats for each case.
    void SetUp() override {
        ProfileTest::SetUp();
        engine::Ads::Reset();
        engine::Analytics::Reset();
        engine::Ads::SetShowSeconds(1.0);
        AnalyticManager::SetReady();
    }
    void TearDown() override {
        engine::Ads::Reset();
        engine::Analytics::Reset();
        // This callback is static. If it still held a function from Reward(), which captures this,
        // it would point to a destroyed test object afterwards.
        Context::callbackVideoFinished = nullptr;
        AnalyticManager::Reset();
        ProfileTest::TearDown();
    }
    int rewarded = 0;
    std::function<void()> Reward() {
        return [this] { ++rewarded; };
    }
};

// A feature's ad request: video, else interstitial, else a warning; the
// reward only for a showing watched to the end, with its analytics in order.
TEST_F(ContextAdsTest, AnAdRequestTriesAVideoThenAnInterstitialAndLogsEachStep) {
    using V = std::vector<std::string>;
    // The flags say what is available, outcome says how a showing ends, and the last three fields
    // are what must follow: reward count, ads shown and events logged, both lists in order.
    struct Case {
        const char* what;
        bool video, interstitial, online;
        engine::AdOutcome outcome;
        int rewarded;
        V shown;
        V events;
    };
    const Case cases[] = {
        {"video", true, true, true, engine::AdOutcome::Finished, 1, V{"rewarded:FREEBIE"},
         V{"monetize_reward_click", "monetize_reward_show", "monetize_reward_success"}},
        {"video skipped", true, true, true, engine::AdOutcome::Skipped, 0, V{"rewarded:FREEBIE"},
         V{"monetize_reward_click", "monetize_reward_show", "monetize_reward_skipped"}},
        {"interstitial only", false, true, true, engine::AdOutcome::Finished, 1,
         V{"interstitial:interstitial_FREEBIE"},
         V{"monetize_reward_click", "monetize_no_reward", "monetize_interstitial_success"}},
        {"none", false, false, true, engine::AdOutcome::Finished, 0, V{},
         V{"monetize_reward_click", "monetize_no_reward", "monetize_no_reward_no_interstitial",
           "monetize_no_interstitial"}},
        {"offline", true, true, false, engine::AdOutcome::Finished, 0, V{},
         V{"monetize_reward_click", "monetize_reward_no_internet"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Events and shown ads pile up globally, so each case starts from empty lists; otherwise
        // it would also see those of the case before.
        engine::Ads::Reset();
        engine::Analytics::Reset();
        engine::Ads::SetShowSeconds(1.0);
        engine::Ads::SetFill(c.video, c.interstitial);
        engine::Ads::SetOutcome(c.outcome);
        // In the offline case both kinds of ad are filled, so the empty list of shown ads can come
        // only from the missing connection.
        engine::DeviceInfo::SetReachability(c.online ? engine::NetworkReachability::ViaLocalArea
                                                     : engine::NetworkReachability::NotReachable);
        rewarded = 0;
        Context::ShowVideoAds("FREEBIE", Reward());
        EXPECT_EQ(rewarded, 0);  // never before the ad ends
        // A showing lasts 1.0 second, so this step ends it and lets the outcome decide about the
        // reward.
        app.StepSeconds(1.1);
        EXPECT_EQ(rewarded, c.rewarded);
        EXPECT_EQ(engine::Ads::Shown(), c.shown);
        EXPECT_EQ(EventNames(), c.events);
        // The first parameter of each event must be the reason passed to ShowVideoAds, so that
        // every step of one request can be traced to the feature that asked.
        for (const auto& e : engine::Analytics::Events()) {
            EXPECT_EQ(engine::Analytics::Text(e.params.at(0).second), "FREEBIE");
            EXPECT_EQ(e.params.at(0).first, "Reason");
        }
        // More time after the end must not pay the reward a second time.
        app.StepSeconds(2);
        EXPECT_EQ(rewarded, c.rewarded);
    }
    // The last case leaves the device offline, and this setting is global, so the connection is
    // put back for later tests.
    engine::DeviceInfo::SetReachability(engine::NetworkReachability::ViaLocalArea);
}

TEST_F(ContextAdsTest, PowerUpPacksMailEachLevelStepOnce) {
    UserProfile& p = NewProfile();
    p.LoadData();
    // At level 72, pack 4 has reached 55, 60, 65 and 70 but not 75, which makes four mails. Pack 0
    // adds its last one, so five are expected below.
    p.Campaign->HighestStageAllZone = 711;  // player level 72
    // Pack 4 (its series starts at 55), nothing sent; pack 0 with 9 sent (its last mail at 50).
    p.IAP->listActivePowerUpPack = {{4, 0}, {0, 9}};
    const std::size_t mailsBefore = p.Other->listMail.size();
    Context::CheckRewardPowerUpPack();
    ASSERT_EQ(p.Other->listMail.size(), mailsBefore + 5);
    // The second number counts the mails already sent: it went from 0 to 4 for pack 4. A pack
    // whose series is complete leaves the list.
    EXPECT_EQ(p.IAP->listActivePowerUpPack, (std::vector<std::array<int, 2>>{{4, 4}}));  // pack 0 is done
    const MailData& first = p.Other->listMail[mailsBefore + 1];  // pack 4 after pack 0 (walked from the last)
    EXPECT_EQ(first.RewardCodeName, std::vector<std::string>{"GEM"});  // row 4 of the pack rewards
    EXPECT_NE(first.title.find("55"), std::string::npos);
    // Packs are numbered from 0 in the data and from 1 in the title, so pack 4 reads as 5.
    EXPECT_NE(first.title.find("Power Up Pack 5"), std::string::npos);
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.timeEnd, engine::Clock::Current()->Now().AddDays(30));
    EXPECT_NE(p.Other->listMail.back().title.find("70"), std::string::npos);

    Context::CheckRewardPowerUpPack();  // nothing new is due
    EXPECT_EQ(p.Other->listMail.size(), mailsBefore + 5);
    // The counter and the mails must both survive a restart; with only the mails kept, the same
    // levels would be sent again.
    Relaunch();
    EXPECT_EQ(profile->IAP->listActivePowerUpPack, (std::vector<std::array<int, 2>>{{4, 4}}));
    EXPECT_EQ(profile->Other->listMail.size(), mailsBefore + 5);
}

TEST_F(ContextAdsTest, ElementFactorComesFromTheTypeEffectTable) {
    // The percentage is read from the table, so the test holds whatever number the configuration
    // gives.
    const float pct = config->HeroSystemCfg->GetTypeEffectDmg(ELEMENT::FIRE, ELEMENT::WOOD);
    EXPECT_EQ(Context::CompareDamageByElement(ELEMENT::FIRE, ELEMENT::WOOD), pct / 100.0f);
    // Without bonus or crit the base is 200 - 100 = 100, which leaves the element factor as the
    // only other term.
    EXPECT_EQ(Context::CompareDamage(200, 100, ELEMENT::FIRE, ELEMENT::WOOD, 0, 0, false, 0),
              100.0f * (pct / 100.0f));
    EXPECT_EQ(Context::CompareDamageByElement(ELEMENT::NONE, ELEMENT::WOOD), 1.0f);
}

TEST_F(ContextAdsTest, BestTimeTargetsByTheShareOfTheZonesBestStage) {
    UserProfile& p = NewProfile();
    p.LoadData();
    // With a best stage of 100, each stage number below is also its percentage. Every limit
    // belongs to the higher band: 69 gives 15 seconds, 70 gives 21.
    p.Campaign->GetCurrentZone()->MaxStage = 100;
    const std::pair<int, int> cases[] = {{69, 15}, {70, 21}, {79, 21}, {80, 30},
                                         {90, 45}, {94, 45}, {95, 60}, {150, 60}};
    for (auto [stage, seconds] : cases) EXPECT_EQ(Context::GetTimeBestStage(stage), seconds) << stage;
}

TEST_F(ContextAdsTest, ShotSoundsGoToTheThreeStrongestHeroesInFormationOrderOnTies) {
    UserProfile& p = NewProfile();
    p.LoadData();
    p.Formation->CampaignFormation.clear();
    // An empty formation is checked first; five heroes give 2 and three give 1 further down.
    EXPECT_EQ(Context::GetVolumeSoundShootPlayer(), 0);
    for (HERO h : {HERO::LISA, HERO::GON, HERO::JOY, HERO::MAKI, HERO::MONK})
        p.Formation->CampaignFormation.emplace_back(h);
    // Replaces the combat point lookup with fixed values, so the ranking does not depend on hero
    // data. LISA stands first in the formation but has only 100 points and must not be chosen.
    UserDataLinks::HeroCombatPoint = [](HERO h) {
        switch (h) {
            case HERO::GON:
            case HERO::MAKI:
                return 500.0;  // equal top points: GON stands first
            case HERO::MONK:
                return 300.0;
            default:
                return 100.0;
        }
    };
    int reloads = 0;
    // The listener holds a reference to the local counter, so it is removed under the same owner
    // and key before the test returns.
    EventGlobalManager::Instance()->OnReloadSoundPlayerShoot.AddListener(&reloads, 1, [&] { ++reloads; });
    Context::GetVolumeListHero();
    EXPECT_EQ(Context::listHeroMaxVolume, (std::vector<HERO>{HERO::GON, HERO::MAKI, HERO::MONK}));
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(Context::GetVolumeSoundShootPlayer(), 2);
    p.Formation->CampaignFormation.resize(3);
    EXPECT_EQ(Context::GetVolumeSoundShootPlayer(), 1);
    EventGlobalManager::Instance()->OnReloadSoundPlayerShoot.RemoveListener(&reloads, 1);
    Context::listHeroMaxVolume.clear();
}

TEST_F(ContextAdsTest, TheMailCheckAsksTheBackendAtMostOnceAPeriod) {
    UserProfile& p = NewProfile();
    p.LoadData();
    // An unread local mail would answer the check without a request, so the list must be empty for
    // the first part.
    p.Other->listMail.clear();
    LogIn();
    int refreshes = 0;
    // The Mail badge asks again when it is recomputed.
    UserDataLinks::RefreshBadge = [&](ShortcutType t) {
        if (t != ShortcutType::Mail) return;
        ++refreshes;
        Context::GetNoticeMail();
    };
    // Sends the request and answers false, since the reply can only arrive later.
    EXPECT_FALSE(Context::GetNoticeMail());
    EXPECT_FALSE(Context::GetNoticeMail());  // one in flight: nothing more sent
    auto sent = backend->Requests("USER_LOAD_MAIL");
    ASSERT_EQ(sent.size(), 1u);
    sent[0].ack({{"Status", 1}, {"Body", {{"MailList", nlohmann::json::array()}}}});
    app.StepFrames(2);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(backend->Requests("USER_LOAD_MAIL").size(), 1u);  // the badge's re-ask waits for its timer

    // One second beyond the interval, so the next check may ask again.
    app.StepSeconds(Context::MailRequestInterval + 1);
    EXPECT_FALSE(Context::GetNoticeMail());
    sent = backend->Requests("USER_LOAD_MAIL");
    ASSERT_EQ(sent.size(), 2u);
    const nlohmann::json mail = {{"Status", 1}, {"Gifts", {{{"key", 1}, {"value", 5}, {"title", "GEM"}}}}};
    // Here Body is a string of JSON, while the first reply carried it as an object; the mail must
    // be found in this form too.
    sent[1].ack({{"Status", 1}, {"Body", nlohmann::json({{"MailList", {mail}}}).dump()}});
    app.StepFrames(2);
    EXPECT_TRUE(Context::isNewMail);

    // A local unread mail answers at once, without asking.
    p.Other->listMail.emplace_back("1", std::vector<std::string>{}, std::vector<std::int64_t>{}, "t", "c",
                                   engine::Clock::Current()->Now().AddDays(1), 0, true);
    // The timer has run out again, so a request would be allowed. The count staying at 2 shows
    // that the local mail made it unnecessary.
    app.StepSeconds(Context::MailRequestInterval + 1);
    EXPECT_TRUE(Context::GetNoticeMail());
    EXPECT_EQ(backend->Requests("USER_LOAD_MAIL").size(), 2u);
    Context::isNewMail = false;
}

TEST_F(ContextAdsTest, ANameChangeUpdatesTheRankingOnlyWhileASeasonRuns) {
    UserProfile& p = NewProfile();
    p.LoadData();
    LogIn();
    backend->autoReply = true;
    p.Other->Nickname = "Ace";
    // The season ended yesterday, so only the name may be sent.
    p.Campaign->TimeEndRanking = engine::Clock::Current()->UtcNow().AddDays(-1);
    Context::ChangeName();
    app.StepFrames(2);
    ASSERT_EQ(backend->Requests("SET_NAME").size(), 1u);
    EXPECT_EQ(backend->Requests("SET_NAME")[0].envelope["Body"]["DisplayName"], "Ace");
    EXPECT_TRUE(backend->Requests("UPDATE_MAXSTAGE_RANKING").empty());

    p.Campaign->TimeEndRanking = engine::Clock::Current()->UtcNow().AddDays(1);
    // The ranking request must carry this value as its MaxStage.
    p.Campaign->MaxStageRanking = 42;
    Context::ChangeName();
    app.StepFrames(2);
    ASSERT_EQ(backend->Requests("UPDATE_MAXSTAGE_RANKING").size(), 1u);
    EXPECT_EQ(backend->Requests("UPDATE_MAXSTAGE_RANKING")[0].envelope["Body"]["MaxStage"], 42);
}
