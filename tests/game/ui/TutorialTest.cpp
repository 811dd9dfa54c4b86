/*
 * Plays tutorials through the real popup, with the real step table, and checks saved progress,
 * rewards, raised targets and the chain from one tutorial to the next. Show opens the popup at a
 * step, taps or NextStep move it on, and completed steps may grant rewards and save a checkpoint
 * that a later Show resumes from. One popup serves successive tutorials, so the tests look at
 * CurrentTutorial as well as IsOpen. The chain to the next tutorial runs on a short delay, so app
 * time has to be stepped before it can be seen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/config/TutSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/OtherData.h"
#include "game/data/ProductData.h"
#include "game/data/TutorialData.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelInstance.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutArrow.h"
#include "game/ui/TutObjective.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UITypeWriter.h"
#include "tests/game/data/ProfileFixture.h"

using engine::ui::EventSystem;

namespace {

// The shipped step table and texts, a loaded profile with no tutorial done,
// the panel manager and the badge model.
class TutorialTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        Localization::Reset();
        Localization::LoadResource();
        NewProfile().LoadData();
        // The real popup's template, whatever an earlier test registered under its id.
        PanelInstance::Register<PopupTutorial>(UI_PANEL::PopupTutorial);
        gui = GUIManager::Instance();
        LocalNotification::Instance();
        // Reads novices at the time of each call, so a test may fill or replace the list after
        // SetUp. The lambda holds this fixture's address, so TearDown must clear the hook.
        TutorialHelper::FieldNovices = [this] { return novices; };
        EventGlobalManager::Instance()->OnUpdateLocalNotification.AddListener(
            this, 1, [this](ShortcutType t) { announced.push_back(t); });
    }
    void TearDown() override {
        TutorialHelper::FieldNovices = nullptr;
        Localization::Reset();
        ProfileTest::TearDown();
    }
    PopupTutorial* Popup() const {
        return dynamic_cast<PopupTutorial*>(gui->GetPanel(UI_PANEL::PopupTutorial));
    }
    static void Tap(engine::Component* c) {
        // A fatal assertion leaves only this helper, not the test that called it; the same holds
        // for the one in PlayStep.
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(EventSystem::Tap(c->gameObject()).clicked) << c->gameObject()->name();
    }
    // Plays the showing step as the player would: taps through a guide text
    // (once to finish typing, once to go on), or does what the step waits
    // for (the feature's NextStep).
    void PlayStep() {
        PopupTutorial* p = Popup();
        ASSERT_TRUE(p && p->IsOpen());
        // Step and type are copied before tapping, because the tap can move the popup on to
        // another step and change CurrentStep and CurrentCfg.
        const int step = p->CurrentStep;
        const TutType type = p->CurrentCfg->Type;
        if (type == TutType::Full || type == TutType::Popup) {
            engine::ui::Button* text =
                type == TutType::Full ? p->TextButtonFull.get() : p->TextButtonPopup.get();
            UITypeWriter* writer = type == TutType::Full ? p->typeWriterFull.get() : p->typeWriterPopup.get();
            // Text that has already finished typing needs just one tap, so the first tap is made
            // only while the writer is still busy.
            if (!writer->IsFinished) {
                Tap(text);
                EXPECT_TRUE(writer->IsFinished);
                EXPECT_EQ(p->CurrentStep, step) << "the first tap only finishes the typing";
            }
            Tap(text);
        } else {
            PopupTutorial::NextStep();
        }
        app.Step();
    }
    // Makes a scene object that a tutorial step can find by its TutObj id and point at.
    engine::GameObject* Target(TutObj id, const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<TutObjective>()->Type = id;
        return go;
    }

    GUIManager* gui = nullptr;
    std::vector<std::pair<HERO, engine::GameObject*>> novices;
    std::vector<ShortcutType> announced;
};

}  // namespace

TEST_F(TutorialTest, QueriesBeforeAnyTutorialAndDoneNeedsASavedEntry) {
    EXPECT_EQ(TutorialHelper::ShowingStep(), -1);
    EXPECT_EQ(TutorialHelper::ShowingTut(), Tutorial::NONE);
    EXPECT_FALSE(TutorialHelper::IsShowingTut());
    EXPECT_FALSE(TutorialHelper::IsDone(Tutorial::HireTut));
    // Any tutorial without an entry in Data counts as not done; here a saved 6 is enough to make
    // HireTut done.
    profile->TutData->Data[Tutorial::HireTut] = 6;
    EXPECT_TRUE(TutorialHelper::IsDone(Tutorial::HireTut));
    profile->TutData->Data.erase(Tutorial::HireTut);
    // Even with no steps left to play, a tutorial without a saved entry is still not done.
    config->TutSystemCfg = std::make_shared<TutSystemConfig>();  // no steps at all
    EXPECT_FALSE(TutorialHelper::IsDone(Tutorial::HireTut));
    PopupTutorial::NextStep();  // never made: nothing happens
    PopupTutorial::Finish();
    EXPECT_EQ(TutorialHelper::ShowingStep(), -1);
}

TEST_F(TutorialTest, TheFirstTutorialPlaysEndToEndByTapsAndChainsToTheNext) {
    engine::GameObject* ship = Target(TutObj::Ship, "Ship");
    ship->transform()->SetLocalPosition({1, 2, 3});
    // Both novices have the same type, so only their order in the list tells them apart: at step 7
    // the first becomes Novice1_1 and the second Novice1_2.
    novices = {{HERO::NOVICE1, engine::GameObject::Create("N1")},
               {HERO::NOVICE1, engine::GameObject::Create("N2")}};
    const std::int64_t gold = profile->GetResouces(RESOURCE::GOLD);
    const std::int64_t gems = profile->GetResouces(RESOURCE::GEM);
    app.Step();

    PopupTutorial* p = PopupTutorial::Show(Tutorial::DispatchAndMerge, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(TutorialHelper::ShowingTut(), Tutorial::DispatchAndMerge);
    EXPECT_EQ(p->shownText, Localization::Get(KEY_LOCALIZATION::DispatchAndMerge_0));
    std::vector<int> steps;
    // The guard ends the loop if a step ever fails to advance; 17 rounds are expected.
    // CurrentTutorial is checked too, since the same popup would go on with the next tutorial.
    for (int guard = 0; guard < 40 && p->IsOpen() && p->CurrentTutorial == Tutorial::DispatchAndMerge;
         ++guard) {
        // Noted before the step is played, so a skipped or repeated step shows up when the list is
        // compared with 0 to 16.
        steps.push_back(p->CurrentStep);
        if (p->CurrentStep == 2) {
            // The ship starts at z = 3, is brought to -10 while step 2 points at it, and must be
            // back at 3 by step 3.
            EXPECT_FLOAT_EQ(ship->transform()->localPosition().z, -10.0f);  // moved forward
            EXPECT_TRUE(p->arrowGroup->activeSelf());
            ASSERT_EQ(p->Arrow->ListTargets.size(), 1u);
            EXPECT_EQ(p->Arrow->ListTargets[0].get(), ship->transform());
        }
        if (p->CurrentStep == 3) {
            EXPECT_FLOAT_EQ(ship->transform()->localPosition().z, 3.0f);  // put back
        }
        if (p->CurrentStep == 7) {
            EXPECT_EQ(TutorialHelper::Instance()->Target(TutObj::Novice1_1), novices[0].second);
            EXPECT_EQ(TutorialHelper::Instance()->Target(TutObj::Novice1_2), novices[1].second);
        }
        PlayStep();
    }
    std::vector<int> all(17);
    for (int i = 0; i < 17; ++i) all[i] = i;
    EXPECT_EQ(steps, all);
    EXPECT_FALSE(p->IsOpen());
    EXPECT_TRUE(TutorialHelper::IsDone(Tutorial::DispatchAndMerge));
    EXPECT_EQ(profile->GetResouces(RESOURCE::GOLD), gold + 1000);
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), gems + 50);
    EXPECT_NE(std::find(announced.begin(), announced.end(), ShortcutType::TOTAL), announced.end());
    // The chain: LevelUpAcademy follows 0.05 s later.
    app.StepSeconds(0.1);
    EXPECT_TRUE(p->IsOpen());
    EXPECT_EQ(TutorialHelper::ShowingTut(), Tutorial::LevelUpAcademy);
    EXPECT_EQ(TutorialHelper::ShowingStep(), 0);
}

TEST_F(TutorialTest, AfterAKillTheTutorialResumesPastItsCheckpointWithoutGrantingAgain) {
    novices = {{HERO::NOVICE1, engine::GameObject::Create("N1")},
               {HERO::NOVICE1, engine::GameObject::Create("N2")}};
    const std::int64_t gold = profile->GetResouces(RESOURCE::GOLD);
    PopupTutorial* p = PopupTutorial::Show(Tutorial::DispatchAndMerge, 0);
    while (p->CurrentStep < 13) PlayStep();  // step 11 grants gold and saves its checkpoint
    EXPECT_EQ(profile->GetResouces(RESOURCE::GOLD), gold + 1000);

    // The process dies: every object goes, the store is reopened, the profile loaded again.
    for (engine::Object* o : engine::Object::FindObjectsOfType<engine::Behaviour>())
        if (o != config && o != profile.get())
            engine::Object::Destroy(static_cast<engine::Behaviour*>(o)->gameObject());
    app.Step();
    Relaunch();
    // The old pointer belongs to the session that was just torn down, so the manager has to be
    // fetched again.
    gui = GUIManager::Instance();
    EXPECT_EQ(TutorialHelper::ShowingStep(), -1);
    EXPECT_EQ(profile->GetResouces(RESOURCE::GOLD), gold + 1000);

    // The player had reached step 13, but the last checkpoint was step 11, so step 12 is played a
    // second time. Step 11, which grants the gold, is not, and the total stays at gold + 1000 to
    // the end.
    p = PopupTutorial::Show(Tutorial::DispatchAndMerge, 0);
    EXPECT_EQ(p->CurrentStep, 12);  // the checkpoint of step 11, plus one
    while (p->IsOpen() && p->CurrentTutorial == Tutorial::DispatchAndMerge) PlayStep();
    EXPECT_TRUE(TutorialHelper::IsDone(Tutorial::DispatchAndMerge));
    EXPECT_EQ(profile->GetResouces(RESOURCE::GOLD), gold + 1000);  // granted once
}

TEST_F(TutorialTest, SkipAsksFirstThenFinishesEveryTutorialAndAClosedTutorialCannotGrantAgain) {
    PopupTutorial* p = PopupTutorial::Show(Tutorial::LevelUpAcademy, 0);
    PlayStep();
    PlayStep();
    PlayStep();
    ASSERT_EQ(p->CurrentStep, 3);  // the step that grants academy coins
    // Closing only asks. While the question is up the tutorial's canvas is disabled but its step
    // is kept, so Cancel can return to step 3.
    Tap(p->CloseButton.get());
    EXPECT_FALSE(p->Root->enabled());
    auto* confirm = dynamic_cast<PopupConfirm*>(gui->GetTopPopup());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->txtTitle->text(), Localization::Get(KEY_LOCALIZATION::SkipTutConfirmTitle));
    Tap(confirm->btnCancel.get());  // declined: back to the step
    EXPECT_TRUE(p->Root->enabled());
    EXPECT_TRUE(p->IsOpen());
    EXPECT_EQ(p->CurrentStep, 3);

    // Forgets what the earlier steps announced, so the TOTAL found below must come from the skip
    // itself.
    announced.clear();
    Tap(p->CloseButton.get());
    confirm = dynamic_cast<PopupConfirm*>(gui->GetTopPopup());
    ASSERT_NE(confirm, nullptr);
    Tap(confirm->btnOK.get());
    EXPECT_FALSE(p->IsOpen());
    for (int t = 1; t <= 14; ++t) EXPECT_TRUE(TutorialHelper::IsDone(static_cast<Tutorial>(t))) << t;
    EXPECT_NE(std::find(announced.begin(), announced.end(), ShortcutType::TOTAL), announced.end());
    // Well past the 0.05 s after which a finished tutorial would start the next one.
    app.StepSeconds(0.2);
    EXPECT_FALSE(TutorialHelper::IsShowingTut()) << "a skip chains nothing";

    // The queries still report the skipped step, yet it can no longer be advanced or granted.
    EXPECT_EQ(TutorialHelper::ShowingTut(), Tutorial::LevelUpAcademy);
    EXPECT_EQ(TutorialHelper::ShowingStep(), 3);
    // Read after the skip, so the comparison at the end covers only the replayed step 3.
    const std::int64_t coins = profile->GetResouces(RESOURCE::ACADEMY_COIN);
    PopupTutorial::NextStep();
    EXPECT_EQ(TutorialHelper::ShowingStep(), 3);
    // Shown again after the skip, the step grants nothing: its progress is saved.
    p = PopupTutorial::Show(Tutorial::LevelUpAcademy, 3);
    PlayStep();
    EXPECT_EQ(profile->GetResouces(RESOURCE::ACADEMY_COIN), coins);
}

TEST_F(TutorialTest, RaisedTargetsRegainTheirExactSortingAndPlace) {
    auto* screen = engine::GameObject::Create("Screen");
    screen->AddComponent<engine::ui::Canvas>();
    engine::GameObject* menu = Target(TutObj::Menu, "MenuButton");
    menu->transform()->SetParent(screen->transform(), false);
    auto* canvas = menu->AddComponent<engine::ui::Canvas>();  // a nested canvas of its own
    // Order 3, layer "Default" and position (5, 6, 7) all differ from the raised values 55, "UI"
    // and z = -10, so the later checks can tell a true restore from a target left raised.
    canvas->SetSortingOrder(3);
    canvas->SetSortingLayerName("Default");
    menu->transform()->SetLocalPosition({5, 6, 7});
    app.Step();
    PopupTutorial* p = PopupTutorial::Show(Tutorial::LevelUpAcademy, 0);
    PlayStep();  // to step 1: "open the menu", pointing at the menu
    ASSERT_EQ(p->CurrentStep, 1);
    app.Step();  // the raise lands a frame later
    EXPECT_EQ(canvas->sortingOrder(), 55);
    EXPECT_EQ(canvas->sortingLayerName(), "UI");
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_FLOAT_EQ(menu->transform()->localPosition().z, -10.0f);
    PopupTutorial::NextStep();  // the menu opened
    // Frames are run before checking, so the target has time to be put back.
    app.StepFrames(2);
    EXPECT_EQ(canvas->sortingOrder(), 3);
    EXPECT_EQ(canvas->sortingLayerName(), "Default");
    EXPECT_FALSE(canvas->overrideSorting());
    EXPECT_EQ(menu->transform()->localPosition(), engine::Vector3(5, 6, 7));
}

TEST_F(TutorialTest, ResumeStepsChainEndsAndFieldTargets) {
    // Saved at checkpoint 6: resumes at 7; never saved: at 0.
    profile->TutData->CheckpointTut(Tutorial::LevelUpAcademy, 6);
    PopupTutorial* p = PopupTutorial::Show(Tutorial::LevelUpAcademy, 0);
    EXPECT_EQ(p->CurrentStep, 7);
    PopupTutorial::NextStep();  // step 7 is a Done step: the last step
    EXPECT_TRUE(TutorialHelper::IsDone(Tutorial::LevelUpAcademy));
    app.StepSeconds(0.1);
    EXPECT_EQ(TutorialHelper::ShowingTut(), Tutorial::DoubleTapMerge);
    EXPECT_EQ(TutorialHelper::ShowingStep(), 0);
    // Finish also counts as completing the tutorial: it sets off the chain, which leads on to
    // FirstHero after the delay.
    PopupTutorial::Finish();
    app.StepSeconds(0.1);

    // FirstHero step 2 needs two tier-10 novices: with one the tutorial ends.
    novices = {{HERO::NOVICE10, engine::GameObject::Create("N10")}};
    EXPECT_EQ(TutorialHelper::ShowingTut(), Tutorial::FirstHero);
    p = PopupTutorial::Show(Tutorial::FirstHero, 0);
    // Two plays lead from step 0 to step 2, where the second novice is missing. The popup closes
    // and the tutorial is marked done, so the player is not stuck on a step that cannot be
    // completed.
    PlayStep();
    PlayStep();
    EXPECT_FALSE(p->IsOpen());
    EXPECT_TRUE(TutorialHelper::IsDone(Tutorial::FirstHero));
    app.StepSeconds(0.1);
    // The chain goes on to FirstReturn, and stops there.
    EXPECT_EQ(TutorialHelper::ShowingTut(), Tutorial::FirstReturn);
    PopupTutorial::Finish();
    app.StepSeconds(0.2);
    EXPECT_FALSE(TutorialHelper::IsShowingTut());
    EXPECT_EQ(TutorialHelper::ShowingTut(), Tutorial::FirstReturn);
}

TEST_F(TutorialTest, SetupNameGreetsTheNicknameInYellowAndStartsAFreeBoost) {
    // Set before Show, because the popup text is put together when the step opens.
    profile->Other->Nickname = "Ada";
    PopupTutorial* p = PopupTutorial::Show(Tutorial::SetupName, 2);
    EXPECT_NE(p->shownText.find("<color=yellow>Ada</color>"), std::string::npos) << p->shownText;
    EXPECT_EQ(profile->Production->BoostType, PRODUCT_BOOST_TYPE::ADS);
    // No app time is stepped between Show and this check, so the end time can be compared exactly:
    // the current time plus 900 s.
    EXPECT_EQ(profile->Production->ProductionBoostEndTime, engine::Clock::Current()->Now().AddSeconds(900));
}

TEST_F(TutorialTest, AStepWithoutPanelPassesAtOnceGrantingAndSaving) {
    auto steps = std::make_shared<TutSystemConfig>();
    TutConfig pass;
    pass.Tutorial = Tutorial::AlphabetTut;
    pass.Step = 2;
    pass.Type = TutType::NONE;
    // Names and quantities pair up by position: GOLD gets 5, and the 9 belongs to NONE, so gold
    // must rise by 5 and not by 14.
    pass.RewardCodeName = {"GOLD", "NONE"};
    pass.RewardQuantity = {5, 9};
    pass.ProgressType = TutProgressType::Checkpoint;
    // Copied so that both steps belong to the same tutorial; the rewards are then cleared, so the
    // gold can only come from step 2.
    TutConfig last = pass;
    last.Step = 3;
    last.Type = TutType::Full;
    last.RewardCodeName.clear();
    last.RewardQuantity.clear();
    last.ProgressType = TutProgressType::Done;
    steps->AllTuts = {pass, last};
    config->TutSystemCfg = steps;
    const std::int64_t gold = profile->GetResouces(RESOURCE::GOLD);
    PopupTutorial* p = PopupTutorial::Show(Tutorial::AlphabetTut, 2);
    // Step 2 was passed inside Show itself, with no tap or frame. Its checkpoint is saved as 2,
    // and the popup now waits at step 3, whose Done has not been reached.
    EXPECT_EQ(p->CurrentStep, 3);
    EXPECT_EQ(profile->GetResouces(RESOURCE::GOLD), gold + 5);
    EXPECT_EQ(profile->TutData->Data[Tutorial::AlphabetTut], 2);
    EXPECT_EQ(p->shownText, "Tutorial Text Sample!");  // AlphabetTut_3 names no text
}
