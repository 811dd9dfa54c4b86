#include <algorithm>

#include "TutorialLaunchFixture.h"
#include "game/features/PopupAlphabet.h"

using namespace launch_test;

namespace {

using AlphabetTutorialTest = TutorialLaunchTest;

// A player reaching level 40 with every other tutorial done meets the
// alphabet tutorial at the next launch: three guide steps, then the arrow on
// the main screen's letters, whose tap opens the event and ends the tutorial.
TEST_F(AlphabetTutorialTest, TheGuidePointsAtTheLettersAndOpeningTheEventEndsIt) {
    MeetAtNextLaunch(Tutorial::AlphabetTut, 400);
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
