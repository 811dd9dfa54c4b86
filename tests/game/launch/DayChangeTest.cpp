/*
 * Runs the launched game on a clock the tests can set, and checks what a day change, a pause, an
 * idle stretch or a settings event leaves in the user's data, the opened popups or the screen
 * settings. A test starts with StartRun and, unless it wants the state before login, goes on with
 * TapIntoMainScene. The day change then comes either through the hub's per-second tick, by moving
 * the clock and stepping the app, or through a direct call of ResetNewDay or ResetIAPNewDay. Where
 * stored data matters, the run is ended and a second one is started at a chosen time.
 */
#include "LaunchFixture.h"
#include "engine/time/Application.h"
#include "game/config/IAPSystem.h"
#include "game/config/ShopPack.h"
#include "game/config/enums/BUFF.h"
#include "game/config/enums/CLAIM_STATE.h"
#include "game/config/enums/SHOP_TAB.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/BuffData.h"
#include "game/data/IAPData.h"
#include "game/data/LocalSettingData.h"
#include "game/data/MailData.h"
#include "game/data/OtherData.h"
#include "game/data/PackData.h"
#include "game/ui/Shortcut.h"

#if MS_HAS_SDL
#include "engine/platform/Analytics.h"
#include "engine/platform/ShareSheet.h"
#include "engine/sdl/SdlPlatform.h"
#endif

using namespace launch_test;

namespace {

class DayChangeTest : public LaunchTest {
  protected:
    // Journals the day resets and the ticks of the hub, in order.
    void Listen() {
        // The hub is used without a check, so a run must have been started before. The journal's
        // address and the numbers 1 and 2 form the keys that TearDown removes by.
        EventGlobalManager* hub = EventGlobalManager::Peek();
        hub->OnResetNewDay.AddListener(&journal, 1, [this] { journal.push_back("reset"); });
        hub->UpdateTimePerSecond.AddListener(&journal, 2, [this] { journal.push_back("tick"); });
    }
    void TearDown() override {
        // The listeners write into this fixture, so they are taken off before the base tears down.
        // Tests that never called Listen pass here too, so removing a key that was never added has
        // to do nothing.
        if (EventGlobalManager* hub = EventGlobalManager::Peek()) {
            hub->OnResetNewDay.RemoveListener(&journal, 1);
            hub->UpdateTimePerSecond.RemoveListener(&journal, 2);
        }
        LaunchTest::TearDown();
    }
    int Resets() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "reset")); }
    std::vector<std::string> journal;
};

TEST_F(DayChangeTest, ATickAcrossMidnightResetsOnceBeforeItsTick) {
    // Ten seconds before midnight leave room for the login and one plain tick on the old date.
    StartRun(engine::DateTime(2024, 3, 5, 23, 59, 50));
    TapIntoMainScene();
    Listen();
    app->StepSeconds(1.0);
    EXPECT_EQ(Resets(), 0);
    // From here the journal holds only what follows midnight, so its first two entries show the
    // order of reset and tick.
    journal.clear();
    app->clock().Set(engine::DateTime(2024, 3, 6, 0, 0, 1));
    app->StepSeconds(1.0);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "reset");
    EXPECT_EQ(journal[1], "tick");
    app->StepSeconds(3.0);
    EXPECT_EQ(Resets(), 1);
}

TEST_F(DayChangeTest, BeforeLoginATickAcrossMidnightResetsNothing) {
    // TapIntoMainScene is left out on purpose: without the login the date may change under a
    // running tick and still reset nothing.
    StartRun(engine::DateTime(2024, 3, 5, 23, 59, 58));
    Listen();
    app->clock().Set(engine::DateTime(2024, 3, 6, 0, 0, 5));
    app->StepSeconds(2.0);
    EXPECT_EQ(Resets(), 0);
    EXPECT_FALSE(journal.empty());  // the tick runs before the login too
}

TEST_F(DayChangeTest, TheSameDateAYearLaterIsANewDay) {
    StartRun(engine::DateTime(2024, 1, 10, 12, 0, 0));
    TapIntoMainScene();
    Listen();
    // Month, day and hour are equal and only the year differs, so a comparison that ignored the
    // year would miss this change.
    app->clock().Set(engine::DateTime(2025, 1, 10, 12, 0, 0));
    app->StepSeconds(1.0);
    EXPECT_EQ(Resets(), 1);

    // At login too: the last login a year ago to the day resets the counters.
    const int left = UserProfile::Peek()->Other->DailyRewardLeft;
    // Read before EndRun, because the second launch is placed relative to the moment the first one
    // stopped.
    const engine::DateTime quit = Now();
    EndRun();
    StartRun(quit.AddYears(1));
    TapIntoMainScene();
    EXPECT_EQ(UserProfile::Peek()->Other->DailyRewardLeft, left + 1);
    EXPECT_TRUE(GameManager::IsNewDay(engine::DateTime(2024, 1, 10), engine::DateTime(2025, 1, 10)));
    // Nearly 24 hours apart but on one calendar date: the date decides, not the time elapsed.
    EXPECT_FALSE(
        GameManager::IsNewDay(engine::DateTime(2024, 1, 10), engine::DateTime(2024, 1, 10, 23, 59, 59)));
}

TEST_F(DayChangeTest, AResumeAndTheFocusAfterItQueueTheOfflineRewardOnce) {
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    TapIntoMainScene();
    FinishAllTutorials();
    // The first launch's popups out of the way.
    while (UIPanel* top = GUIManager::Peek()->GetTopPopup()) {
        // The two frames after each Close let a queued popup come up before the loop asks for the
        // top one again.
        top->Close();
        app->StepFrames(2);
    }
    Opened().clear();

    // Focus goes before the pause and returns after the resume, so the game gets two signs of
    // coming back for a single absence.
    engine::Application::SetFocus(false);
    engine::Application::SetPaused(true);
    app->clock().Advance(700.0);
    engine::Application::SetPaused(false);
    engine::Application::SetFocus(true);
    app->StepFrames(3);
    ASSERT_FALSE(Opened().empty());
    EXPECT_EQ(Opened().front(), "PopupOfflineReward");
    while (UIPanel* top = GUIManager::Peek()->GetTopPopup()) {
        top->Close();
        app->StepFrames(2);
    }
    EXPECT_EQ(std::count(Opened().begin(), Opened().end(), "PopupOfflineReward"), 1);

    // A short pause after that: nothing again.
    Opened().clear();
    engine::Application::SetPaused(true);
    // 600 seconds away must queue nothing, where the 700 seconds above queued the reward.
    app->clock().Advance(600.0);
    engine::Application::SetPaused(false);
    app->StepFrames(3);
    EXPECT_TRUE(Opened().empty());
}

TEST_F(DayChangeTest, TheNewDayOpensTheNextCheckinDayAndSaturatesTheDailyCounter) {
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    TapIntoMainScene();
    UserProfile& user = *UserProfile::Peek();
    OtherData& other = *user.Other;
    ASSERT_GE(other.NewbieRewardStates.size(), 4u);
    // Two days claimed and two still shut: one reset may open only the first shut day, index 2,
    // and must leave index 3 alone.
    other.NewbieRewardStates[0] = CLAIM_STATE::CLAIMED;
    other.NewbieRewardStates[1] = CLAIM_STATE::CLAIMED;
    other.NewbieRewardStates[2] = CLAIM_STATE::UNCLAIMABLE;
    other.NewbieRewardStates[3] = CLAIM_STATE::UNCLAIMABLE;
    other.DailyRewardLeft = 255;
    other.RushBought = 3;
    GameManager::Peek()->ResetNewDay();
    EXPECT_EQ(other.NewbieRewardStates[2], CLAIM_STATE::CLAIMABLE);
    EXPECT_EQ(other.NewbieRewardStates[3], CLAIM_STATE::UNCLAIMABLE);
    EXPECT_EQ(other.DailyRewardLeft, 255);  // saturated, not wrapped to 0
    EXPECT_EQ(other.RushBought, 0);
    const engine::DateTime quit = Now();
    EndRun();
    // Five seconds later is still the same date, so this login adds no reset and the values read
    // back are the stored ones.
    StartRun(quit.AddSeconds(5));
    TapIntoMainScene();
    EXPECT_EQ(UserProfile::Peek()->Other->DailyRewardLeft, 255);
    EXPECT_EQ(UserProfile::Peek()->Other->NewbieRewardStates[2], CLAIM_STATE::CLAIMABLE);
}

}  // namespace

namespace {

class IdleAndSettingsTest : public LaunchTest {};

TEST_F(IdleAndSettingsTest, TheBatterySaverOpensOncePerIdleStretch) {
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    TapIntoMainScene();
    std::vector<ShortcutType> went;
    engine::Connection c = Shortcut::onGoTo().Connect([&](ShortcutType t) {
        if (t == ShortcutType::BatteryMode) went.push_back(t);
    });
    // Writing the value is not enough; the raised event makes the game take it over. A setting of
    // 2 gives an idle limit of 120 seconds.
    UserProfile::Peek()->LocalSetting->Data[SETTING::AFK] = 2;
    EventGlobalManager::Peek()->OnUpdateSetting.Raise(SETTING::AFK);
    EXPECT_FLOAT_EQ(GameManager::Peek()->idleTimer, 120.0f);
    // The tap starts a fresh idle stretch: 119 seconds stay under the limit of 120, and 2 more
    // make 121 and pass it.
    engine::ui::Input::InjectTap(engine::ui::Screen::size() * 0.25f);
    app->StepSeconds(119.0);
    EXPECT_TRUE(went.empty());
    app->StepSeconds(2.0);
    EXPECT_EQ(went.size(), 1u);
    app->StepSeconds(300.0);
    EXPECT_EQ(went.size(), 1u);  // again only after the next touch

    // With 0 the timer rests at -1, and even a new touch followed by 300 idle seconds opens
    // nothing.
    UserProfile::Peek()->LocalSetting->Data[SETTING::AFK] = 0;
    EventGlobalManager::Peek()->OnUpdateSetting.Raise(SETTING::AFK);
    EXPECT_FLOAT_EQ(GameManager::Peek()->idleTimer, -1.0f);
    engine::ui::Input::InjectTap(engine::ui::Screen::size() * 0.25f);
    app->StepSeconds(300.0);
    EXPECT_EQ(went.size(), 1u);
    // The handler refers to the local vector, so it must be disconnected before that vector goes
    // out of scope.
    Shortcut::onGoTo().Disconnect(c);
}

TEST_F(IdleAndSettingsTest, LowGraphicsAskForFourFifthsOfTheScreen) {
    engine::ui::Screen::SetSize(1080, 2340);
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    TapIntoMainScene();
    UserProfile::Peek()->LocalSetting->Data[SETTING::GRAPHIC] = 0;
    EventGlobalManager::Peek()->OnUpdateSetting.Raise(SETTING::GRAPHIC);
    // Four fifths of each side: 1080 * 0.8 = 864 and 2340 * 0.8 = 1872.
    EXPECT_EQ(engine::ui::Screen::resolutionWidth(), 864);
    EXPECT_EQ(engine::ui::Screen::resolutionHeight(), 1872);
    EXPECT_EQ(engine::ui::Screen::qualityLevel(), 0);
    UserProfile::Peek()->LocalSetting->Data[SETTING::GRAPHIC] = 1;
    EventGlobalManager::Peek()->OnUpdateSetting.Raise(SETTING::GRAPHIC);
    EXPECT_EQ(engine::ui::Screen::resolutionWidth(), 1080);
    EXPECT_EQ(engine::ui::Screen::qualityLevel(), 3);
    // The screen's size and resolution are static state that outlives the run, so they are put
    // back for the tests that follow.
    engine::ui::Screen::SetSize(1920, 1080);
    engine::ui::Screen::SetResolution(1920, 1080);
}

}  // namespace

namespace {

class NewDayRewardsTest : public LaunchTest {};

TEST_F(NewDayRewardsTest, ThePremiumDailyMailComesWhileItsBuffLasts) {
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    TapIntoMainScene();
    UserProfile& user = *UserProfile::Peek();
    user.BuffData->AddBuff(BUFF::PREMIUM_DAILY_REWARD, 1);  // a day left
    const std::size_t before = user.Other->listMail.size();
    GameManager::Peek()->ResetNewDay();
    ASSERT_EQ(user.Other->listMail.size(), before + 1);
    EXPECT_EQ(user.Other->listMail.back().RewardCodeName, user.IAPCfg->PremiumDailyCodeName);
    // Comparing for equality works because no frame is stepped between the reset and this Now().
    EXPECT_EQ(user.Other->listMail.back().timeEnd, Now().AddDays(30));
    // Two days outlast the one-day buff, so the second reset must add no mail and the count stays
    // at before + 1.
    app->clock().Advance(2 * 86400.0);  // expired
    GameManager::Peek()->ResetNewDay();
    EXPECT_EQ(user.Other->listMail.size(), before + 1);
}

TEST_F(NewDayRewardsTest, WeeklyPacksLeaveWhenTheirPeriodEnds) {
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    TapIntoMainScene();
    UserProfile& user = *UserProfile::Peek();
    std::vector<const ShopPack*> weekly = user.IAPCfg->GetAllPack(SHOP_TAB::WEEKLY_PACK);
    ASSERT_FALSE(weekly.empty());
    user.Other->TimeEndWeeklyPack = engine::DateTime(2024, 3, 8);
    // The whole list is replaced by one weekly pack, so an empty list later means that this pack
    // has left.
    user.IAP->ListData = {PackData(weekly.front()->CodeName, Now(), 1)};
    app->clock().Set(engine::DateTime(2024, 3, 7, 9, 0, 0));
    user.ResetIAPNewDay();
    EXPECT_EQ(user.IAP->ListData.size(), 1u);  // the period still runs
    // Midnight of the end date already counts as ended. The next end is 13 March, five days on, so
    // it is not simply the old end plus a week.
    app->clock().Set(engine::DateTime(2024, 3, 8, 0, 0, 0));
    user.ResetIAPNewDay();
    EXPECT_TRUE(user.IAP->ListData.empty());
    EXPECT_EQ(user.Other->TimeEndWeeklyPack, engine::DateTime(2024, 3, 13));
}

}  // namespace

#if MS_HAS_SDL
namespace {

TEST_F(NewDayRewardsTest, DeviceShareWritesTheScreenAndOpensTheShareSheet) {
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    engine::sdl::SdlPlatform::InstallCaptureFactory();
    engine::ShareSheet::Reset();
    engine::Analytics::JoinCheck();
    app->Step();  // the analytics service reports ready
    // Done after the service is ready and before the share, so that start-up comes first and the
    // share's event is the last one recorded.
    engine::Analytics::Reset();
    bool done = false;
    // The callback sets a local by reference; it runs in the Step below, while that local still
    // exists.
    GameManager::Peek()->DeviceShare([&] { done = true; });
    EXPECT_FALSE(done);  // at the end of the frame
    app->Step();
    ASSERT_TRUE(done);
    ASSERT_EQ(engine::ShareSheet::Shared().size(), 1u);
    const std::filesystem::path file = engine::ShareSheet::Shared()[0].file;
    EXPECT_EQ(file.filename(), "MergeSquad-share.png");
    EXPECT_TRUE(std::filesystem::exists(file));
    ASSERT_FALSE(engine::Analytics::Events().empty());
    EXPECT_EQ(engine::Analytics::Events().back().name, "device_share");
    engine::ShareSheet::Reset();
}

}  // namespace
#endif
