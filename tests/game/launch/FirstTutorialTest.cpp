#include <algorithm>

#include "LaunchFixture.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "game/battle/AbsPlayerController.h"
#include "game/modes/field/PlayerInGameManager.h"
#include "game/modes/production/ShipController.h"
#include "game/ui/PopupTutorial.h"

using namespace launch_test;

namespace {

class FirstTutorialTest : public LaunchTest {
  protected:
    engine::Vector2 ScreenPoint(engine::Transform* t) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(t->position());
        return {s.x, s.y};
    }
    // A finger on the ship, as the player taps it.
    void TapShip() {
        auto* ship = engine::Object::FindObjectOfType<ShipController>();
        ASSERT_NE(ship, nullptr);
        engine::ui::Input::InjectTap(ScreenPoint(ship->transform()));
        app->StepSeconds(0.5);
    }
    // Taps until it goes (the first taps skip its intro).
    void CloseTopPopup() {
        UIPanel* popup = GUIManager::Peek()->GetTopPopup();
        ASSERT_NE(popup, nullptr);
        for (int i = 0; i < 4 && popup->IsOpen(); ++i) {
            popup->Close();
            app->StepSeconds(0.5);
        }
        EXPECT_FALSE(popup->IsOpen());
    }
    bool Raised(engine::GameObject* go) {
        const auto& objs = TutorialHelper::Peek()->currentObjs;
        return std::any_of(objs.begin(), objs.end(), [&](const auto& r) { return r.get() == go; });
    }
    int Step() const { return TutorialHelper::ShowingStep(); }
};

// The first tutorial through the real launch: the arrow finds the ship, a
// drop opens the popup the next step waits for, and the merge step finds
// the two novices on the field, so the tutorial goes on past them.
TEST_F(FirstTutorialTest, TheShipAndTheFieldNovicesCarryTheFirstTutorialOn) {
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    TapIntoMainScene();
    ASSERT_EQ(TutorialHelper::ShowingTut(), Tutorial::DispatchAndMerge);
    PopupTutorial::NextStep();
    PopupTutorial::NextStep();
    app->StepFrames(3);
    ASSERT_EQ(Step(), 2);
    auto* ship = engine::Object::FindObjectOfType<ShipController>();
    EXPECT_TRUE(Raised(ship->gameObject())) << "the step's arrow has no ship to point at";

    TapShip();
    EXPECT_EQ(Step(), 3);
    ASSERT_NE(GUIManager::Peek()->GetTopPopup(), nullptr) << "the new-unit popup step 3 waits for";
    CloseTopPopup();
    EXPECT_EQ(Step(), 4);

    PopupTutorial::NextStep();  // the popup's text
    ASSERT_EQ(Step(), 5);
    for (int i = 0; i < 8 && Step() == 5; ++i) TapShip();
    ASSERT_EQ(Step(), 6);
    PopupTutorial::NextStep();
    app->StepFrames(3);
    ASSERT_TRUE(TutorialHelper::IsShowingTut()) << "the merge step found no novices and ended the tutorial";
    ASSERT_EQ(Step(), 7);
    EXPECT_FALSE(TutorialHelper::IsDone(Tutorial::DispatchAndMerge));

    // The player drags the first novice onto the second.
    const auto& novices = PlayerInGameManager::Peek()->GetPlayerNormal();
    ASSERT_GE(novices.size(), 2u);
    AbsPlayerController* a = novices[0];
    AbsPlayerController* b = novices[1];
    EXPECT_TRUE(a->effectTut) << "the pointed-at novice carries the tutorial marker";
    const engine::Vector2 from = ScreenPoint(a->transform());
    const engine::Vector2 to = ScreenPoint(b->transform());
    engine::ui::Input::InjectPointerDown(from);
    app->StepFrames(2);
    for (int i = 1; i <= 10; ++i) {
        engine::ui::Input::InjectPointerMove(from + (to - from) * (static_cast<float>(i) / 10.0f));
        app->Step();
    }
    engine::ui::Input::InjectPointerUp(to);
    app->StepSeconds(1.0);
    EXPECT_EQ(Step(), 8);
}

}  // namespace

namespace {

// A relaunch resumes the first tutorial after its last checkpoint (step 11),
// and from the start while none was reached.
TEST_F(FirstTutorialTest, ARelaunchResumesAfterTheLastCheckpoint) {
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    TapIntoMainScene();
    for (int i = 0; i < 5; ++i) PopupTutorial::NextStep();
    ASSERT_EQ(Step(), 5);
    engine::DateTime quit = Now();
    EndRun();
    StartRun(quit.AddSeconds(30));
    TapIntoMainScene();
    EXPECT_EQ(TutorialHelper::ShowingTut(), Tutorial::DispatchAndMerge);
    EXPECT_EQ(Step(), 0);  // no checkpoint yet
    // Through the drops to the merge step, then on past the checkpoint.
    PopupTutorial::NextStep();
    PopupTutorial::NextStep();
    TapShip();
    CloseTopPopup();
    PopupTutorial::NextStep();
    for (int i = 0; i < 8 && Step() == 5; ++i) TapShip();
    ASSERT_EQ(Step(), 6);
    for (int i = 0; i < 6; ++i) PopupTutorial::NextStep();
    ASSERT_EQ(Step(), 12);
    ASSERT_TRUE(TutorialHelper::IsShowingTut());
    quit = Now();
    EndRun();
    StartRun(quit.AddSeconds(30));
    TapIntoMainScene();
    EXPECT_EQ(TutorialHelper::ShowingTut(), Tutorial::DispatchAndMerge);
    EXPECT_EQ(Step(), 12);
}

}  // namespace
