/*
 * Checks that the battery saver opens by itself once the player has been idle for the minutes held
 * in the AFK setting. The test reaches the main scene, sets the minutes, presses a key to restart
 * the idle stretch and then runs the clock.
 */
#include "LaunchFixture.h"
#include "engine/ui/Input.h"
#include "game/config/enums/SETTING.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/LocalSettingData.h"

namespace {

using launch_test::LaunchTest;

class BatteryIdleTest : public LaunchTest {
  protected:
    void Afk(float minutes) {
        // Data is written directly, so the event is raised by hand to tell its listeners about the
        // new value.
        UserProfile::Peek()->LocalSetting->Data[SETTING::AFK] = minutes;
        EventGlobalManager::Instance()->OnUpdateSetting.Raise(SETTING::AFK);
    }
    // A key pressed: the idle stretch starts again.
    void Touch() {
        engine::ui::Input::InjectKeyPress(engine::ui::KeyCode::Space);
        app->StepFrames(2);
    }
    bool SaverShows() {
        UIPanel* screen = GUIManager::Peek()->GetCurrentScreen();
        return screen && screen->GetID() == UI_PANEL::ScreenBatterySaveMode && screen->IsOpen();
    }
};

// The idle minutes of the setting open the battery saver once; 0 never does.
TEST_F(BatteryIdleTest, TheSaverOpensAfterTheIdleMinutesAndNeverWithZero) {
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    TapIntoMainScene();
    FinishAllTutorials();
    Afk(0);
    Touch();
    app->StepSeconds(600.0);
    EXPECT_FALSE(SaverShows());

    Afk(1);
    Touch();
    // One minute is 60 seconds: 55 stay under it and 10 more make 65, leaving five seconds of
    // margin on either side.
    app->StepSeconds(55.0);
    EXPECT_FALSE(SaverShows());
    app->StepSeconds(10.0);
    EXPECT_TRUE(SaverShows());
}

}  // namespace
