#pragma once

#include <string>

#include "LaunchFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/data/CampaignData.h"
#include "game/ui/PopupTutorial.h"

namespace launch_test {

// A launch where one tutorial is met: every other tutorial done and the
// player past the tutorial's level; taps made as a finger would.
class TutorialLaunchTest : public LaunchTest {
  protected:
    bool Tap(engine::GameObject* go) {
        if (!go) return false;
        const auto r = engine::ui::EventSystem::Tap(go);
        EXPECT_TRUE(r.clicked) << go->name() << " " << r.error;
        app->StepSeconds(0.7);
        return r.clicked;
    }
    static int Step() { return TutorialHelper::ShowingStep(); }
    // A guide text step: taps until the next step shows (the first tap may only finish the typing).
    void TapText() {
        const int step = Step();
        const Tutorial tut = TutorialHelper::ShowingTut();
        PopupTutorial* popup = PopupTutorial::instance.get();
        ASSERT_NE(popup, nullptr);
        for (int i = 0; i < 3 && Step() == step && TutorialHelper::ShowingTut() == tut; ++i) {
            engine::ui::Button* text =
                popup->TextButtonFull && popup->TextButtonFull->gameObject()->activeInHierarchy()
                    ? popup->TextButtonFull.get()
                    : popup->TextButtonPopup.get();
            ASSERT_NE(text, nullptr);
            Tap(text->gameObject());
        }
    }
    // A first run that finishes every tutorial but `tut` and reaches the
    // stage, then the next launch into the main scene.
    void MeetAtNextLaunch(Tutorial tut, int highestStage) {
        StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
        TapIntoMainScene();
        FinishAllTutorials();
        UserProfile* user = UserProfile::Peek();
        user->TutData->Data[tut] = 0;
        user->TutData->Save(true);
        user->Campaign->HighestStageAllZone = highestStage;
        user->Campaign->Save(true);
        app->clock().Advance(30.0);
        const engine::DateTime quit = Now();
        EndRun();
        StartRun(quit.AddSeconds(60));
        TapIntoMainScene();
    }
};

}  // namespace launch_test
