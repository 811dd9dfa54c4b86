#include <cmath>

#include "LaunchFixture.h"
#include "engine/platform/FakeClock.h"
#include "engine/time/Application.h"
#include "engine/ui/Text.h"
#include "game/data/CampaignData.h"
#include "game/data/OtherData.h"
#include "game/data/ZoneData.h"
#include "game/modes/production/PopupOfflineReward.h"

namespace {

using launch_test::LaunchTest;

// The real offline popup through the real launch: each absence is paid
// once, gold included, whatever the clock, the resume and the focus do.
class OfflineRewardLaunchTest : public LaunchTest {
  protected:
    void SetUp() override {
        LaunchTest::SetUp();
        realOfflineReward = true;
    }
    // A first run that leaves the tutorials done and a zone with room to
    // climb; it quits at the returned time.
    engine::DateTime FirstRun() {
        StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
        TapIntoMainScene();
        FinishAllTutorials();
        CloseAll();
        ZoneData* zone = UserProfile::Peek()->Campaign->GetCurrentZone();
        zone->MaxStage = 5000;
        UserProfile::Peek()->Campaign->Save(true);
        goldAtQuit = Gold();
        stageAtQuit = Stage();
        const engine::DateTime quit = Now();
        EndRun();
        return quit;
    }
    void CloseAll() {
        while (UIPanel* top = GUIManager::Peek()->GetTopPopup()) {
            top->Close();
            app->StepFrames(2);
        }
    }
    PopupOfflineReward* Popup() {
        auto* p =
            dynamic_cast<PopupOfflineReward*>(GUIManager::Peek()->GetPanel(UI_PANEL::PopupOfflineReward));
        return p && p->IsOpen() ? p : nullptr;
    }
    std::int64_t Gold() { return UserProfile::Peek()->GetResouces(RESOURCE::GOLD); }
    int Stage() { return UserProfile::Peek()->Campaign->GetCurrentZone()->CurrentStage(); }
    // Stages an absence clears at the popup's percentages (15 s each here).
    std::int64_t goldAtQuit = 0;
    int stageAtQuit = 0;
    static int Cleared(const PopupOfflineReward& p, double away) {
        const float f = p.speedPercent / 100.0f * p.rewardPercent / 100.0f;
        return static_cast<int>(std::min(away, 43200.0) * f / 15.0);
    }
};

TEST_F(OfflineRewardLaunchTest, TheTimeAwayIsPaidOnceAndAKilledRunPaysNoPlayedTime) {
    const engine::DateTime quit = FirstRun();
    StartRun(quit.AddHours(2));
    TapIntoMainScene();
    PopupOfflineReward* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->timeReal, 7200);
    ASSERT_GT(Cleared(*popup, 7200), 0);
    EXPECT_EQ(popup->stageBefore, stageAtQuit);
    EXPECT_EQ(popup->stageAfter, stageAtQuit + Cleared(*popup, 7200));
    EXPECT_EQ(Stage(), popup->stageAfter);
    EXPECT_EQ(Gold() - goldAtQuit, popup->gold);
    EXPECT_EQ(popup->txtTime->text(), "02:00:00");
    CloseAll();

    // Ten minutes of play keep the logoff fresh; the run is killed (no quit).
    for (int i = 0; i < 60; ++i) {
        app->clock().Advance(10.0);
        app->StepSeconds(1.0);
    }
    const engine::DateTime killedAt = engine::Clock::Current()->UtcNow();
    EXPECT_LE((killedAt - UserProfile::Peek()->Other->LastTimeLogoffUtc).TotalSeconds(), 20.0);
    const std::int64_t goldAtKill = Gold();
    app.reset();
    ResetSingletonQuitFlags();
    prefs.Reopen();

    // Back 11 minutes after the kill: only those are paid.
    StartRun(killedAt.AddSeconds(660));
    TapIntoMainScene();
    popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_NEAR(popup->timeReal, 660, 20);
    EXPECT_EQ(Gold() - goldAtKill, popup->gold);
}

TEST_F(OfflineRewardLaunchTest, AResumeAndItsFocusPayOnceAndADaylightChangeCountsRealTime) {
    const engine::DateTime quit = FirstRun();
    StartRun(quit.AddSeconds(300));  // too short for the popup
    TapIntoMainScene();
    EXPECT_EQ(Popup(), nullptr);
    CloseAll();

    const std::int64_t gold = Gold();
    ASSERT_EQ(gold, goldAtQuit);  // the short absence paid nothing
    engine::Application::SetFocus(false);
    engine::Application::SetPaused(true);
    app->clock().Advance(3600.0);
    // The clocks go forward an hour meanwhile: local time moved two hours, UTC one.
    app->clock().SetLocalOffset(engine::TimeSpan::FromHours(1));
    engine::Application::SetPaused(false);
    engine::Application::SetFocus(true);
    app->StepFrames(3);
    PopupOfflineReward* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_NEAR(popup->timeReal, 3600, 1);
    EXPECT_EQ(Gold() - gold, popup->gold);
    CloseAll();
    const std::int64_t paid = Gold();

    // The clock back an hour and forward again to the same time: nothing more.
    engine::Application::SetPaused(true);
    app->clock().Advance(-3600.0);
    engine::Application::SetPaused(false);
    app->StepFrames(3);
    app->clock().Advance(3600.0);
    app->StepFrames(3);
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    app->StepFrames(3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Gold(), paid);
}

}  // namespace
