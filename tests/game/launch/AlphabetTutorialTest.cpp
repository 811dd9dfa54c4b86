#include "LaunchFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/data/CampaignData.h"
#include "game/data/TutorialData.h"
#include "game/features/PopupAlphabet.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutorialHelper.h"

using namespace launch_test;

namespace {

class AlphabetTutorialTest : public LaunchTest {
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
        PopupTutorial* tut = PopupTutorial::instance.get();
        ASSERT_NE(tut, nullptr);
        for (int i = 0; i < 3 && Step() == step && TutorialHelper::ShowingTut() == Tutorial::AlphabetTut;
             ++i) {
            engine::ui::Button* text =
                tut->TextButtonFull && tut->TextButtonFull->gameObject()->activeInHierarchy()
                    ? tut->TextButtonFull.get()
                    : tut->TextButtonPopup.get();
            ASSERT_NE(text, nullptr);
            Tap(text->gameObject());
        }
    }
};

// A player reaching level 40 with every other tutorial done meets the
// alphabet tutorial at the next launch: three guide steps, then the arrow on
// the main screen's letters, whose tap opens the event and ends the tutorial.
TEST_F(AlphabetTutorialTest, TheGuidePointsAtTheLettersAndOpeningTheEventEndsIt) {
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    TapIntoMainScene();
    FinishAllTutorials();
    UserProfile* user = UserProfile::Peek();
    user->TutData->Data[Tutorial::AlphabetTut] = 0;
    user->TutData->Save(true);
    user->Campaign->HighestStageAllZone = 400;
    user->Campaign->Save(true);
    app->clock().Advance(30.0);
    const engine::DateTime quit = Now();
    EndRun();

    StartRun(quit.AddSeconds(60));
    TapIntoMainScene();
    ASSERT_EQ(TutorialHelper::ShowingTut(), Tutorial::AlphabetTut);
    ASSERT_EQ(Step(), 0);
    TapText();  // 0: the letters drop in battles
    TapText();  // 1: a full word pays
    ASSERT_EQ(Step(), 2);
    TutorialHelper* helper = TutorialHelper::Peek();
    ASSERT_NE(helper, nullptr);
    engine::GameObject* letters = helper->Target(TutObj::AlphabetShortcutBtn);
    ASSERT_NE(letters, nullptr) << "the main screen's letters are the step's target";
    EXPECT_NE(std::find_if(helper->currentObjs.begin(), helper->currentObjs.end(),
                           [&](const auto& o) { return o.get() == letters; }),
              helper->currentObjs.end())
        << "raised for the step";
    TapText();  // 2: tap here
    ASSERT_EQ(Step(), 3);
    Tap(letters);  // the arrow's step waits for the popup
    auto* popup = dynamic_cast<PopupAlphabet*>(GUIManager::Peek()->GetPanel(UI_PANEL::PopupAlphabet));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(TutorialHelper::IsDone(Tutorial::AlphabetTut));
    EXPECT_FALSE(TutorialHelper::IsShowingTut());

    // Done for good: the next launch asks for no tutorial.
    const engine::DateTime later = Now();
    EndRun();
    StartRun(later.AddSeconds(60));
    TapIntoMainScene();
    EXPECT_FALSE(TutorialHelper::IsShowingTut());
}

}  // namespace
