/*
 * Passes or loses a stage by calling LevelSpawnManager directly, then checks what the player is
 * shown: win and lose notices, level-up sales and tutorials. Each case first writes the zone's
 * stage and best, since those and the tutorial data decide the outcome, then calls UpdateLevel or
 * PlayerDie and looks the panel up through GUIManager. Game time is stepped afterwards because
 * notices close, queued popups open and the next stage starts with a delay. The cases share one
 * profile and one GUI, so loops reset what the previous pass changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "game/config/IAPSystem.h"
#include "game/config/enums/EnumTraits.h"
#include "game/core/Context.h"
#include "game/data/IAPData.h"
#include "game/features/PopupLose.h"
#include "game/features/PopupWin.h"
#include "game/shop/PopupSaleLevelUp.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutorialHelper.h"
#include "tests/game/stages/StageFixture.h"
#include "tests/game/ui/PanelFixture.h"

namespace {

// The stage flow over an open main screen, every tutorial done unless a case says otherwise.
class StagePassTest : public StageTest {
  protected:
    // The base set-up has to run first: it creates the profile whose tutorial data is filled here.
    // In this data 1000 stands for a finished tutorial, and the cases write -1 to make one pending
    // again.
    void SetUp() override {
        StageTest::SetUp();
        for (Tutorial t : EnumValuesBeforeTotal<Tutorial>()) profile->TutData->Data[t] = 1000;
        gui = GUIManager::Instance();
        PanelInstance::Register<panel_test::MainProbe>(UI_PANEL::MainScreen);
        PanelInstance::Register<panel_test::Probe<UI_PANEL::PopupRating>>(UI_PANEL::PopupRating);
        OpenMain();
    }
    void TearDown() override {
        TutorialHelper::DismissTutorial();
        StageTest::TearDown();
    }
    void OpenMain() { gui->NewPanel<panel_test::MainProbe>(UI_PANEL::MainScreen)->OnAppear(0); }
    // The zone stands at stage s with its best and the highest stage there: the pass is a new best.
    void AtNewBest(int s) {
        Zone().SetCurrentStage(s);
        Zone().MaxStage = s;
        // The best over all zones is held apart from the zone's MaxStage, so both must equal s for
        // the pass to count as a new highest.
        profile->Campaign->HighestStageAllZone = s;
    }
    template <typename T>
    T* Shown(UI_PANEL id) {
        // Null covers a panel that was not created, one that is inactive and one of another type,
        // so the same call serves checks for open and for closed.
        UIPanel* p = gui->GetPanel(id);
        return p && p->gameObject()->activeInHierarchy() ? dynamic_cast<T*>(p) : nullptr;
    }

    GUIManager* gui = nullptr;
};

TEST_F(StagePassTest, TheWinNoticeShowsThePassAndMarksANewBest) {
    AtNewBest(12);
    // 75 s is far beyond the 15 s par used below, yet the mark is expected, because reaching stage
    // 13 beats the best of 12.
    flow->timePlay = 75;
    flow->UpdateLevel();
    auto* win = Shown<PopupWin>(UI_PANEL::PopupWin);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->objNewBestTxt->activeSelf());
    // MojoForStage gives 0 below stage 2000, so a pass of stage 12 has no mojo to show.
    EXPECT_FALSE(win->objMojo->activeSelf());
    // The notice must be gone after 3.5 s, before the next stage starts at about 4 s.
    app.StepSeconds(3.5);
    ASSERT_EQ(Shown<PopupWin>(UI_PANEL::PopupWin), nullptr);

    // Not a new best: the mark says whether the time beat the stage's par.
    for (auto [time, isNew] : std::vector<std::pair<int, bool>>{{14, true}, {15, false}}) {
        // Set again for each row, because a pass moves the zone on from 5 to 6.
        Zone().SetCurrentStage(5);
        Zone().MaxStage = 40;  // stage 4 of 40 is far below the best: par 15 s
        flow->timePlay = time;
        flow->UpdateLevel();
        win = Shown<PopupWin>(UI_PANEL::PopupWin);
        ASSERT_NE(win, nullptr) << time;
        // The comparison is strict: 14 s beats the par of 15 s, while exactly 15 s does not.
        EXPECT_EQ(win->objNewBestTxt->activeSelf(), isNew) << time;
        app.StepSeconds(3.5);
    }
}

TEST_F(StagePassTest, ALossShowsWhyTheStageWasLost) {
    Zone().SetCurrentStage(8);
    // The reason is set before the loss is reported, and PlayerDie must leave it as it was for the
    // notice to use.
    Context::reasonFail = REASON_FAIL_SCENE::TIME_OUT;
    flow->PlayerDie(nullptr);
    auto* lose = Shown<PopupLose>(UI_PANEL::PopupLose);
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(Context::reasonFail, REASON_FAIL_SCENE::TIME_OUT);
}

TEST_F(StagePassTest, TheLevelUpSalesOpenAtTheirExactHighestStagesOnce) {
    struct Case {
        int stage;  // passed as a new highest, reaching stage + 1
        SHOP_PACK pack;
    };
    // The reached stage has to match exactly. Passing 349 reaches 350 and opens a sale, while 348
    // reaches 349 and 350 reaches 351, and neither opens one.
    for (Case c :
         {Case{349, SHOP_PACK::Sale_Levelup40}, Case{449, SHOP_PACK::Sale_Levelup60},
          Case{599, SHOP_PACK::Sale_Levelup80}, Case{799, SHOP_PACK::Sale_Levelup100},
          Case{999, SHOP_PACK::Sale_Levelup150}, Case{350, SHOP_PACK::NONE}, Case{348, SHOP_PACK::NONE}}) {
        // Empties the map in memory so that each row sees just its own sale. The last two rows
        // empty it too, yet the relaunch at the end expects the pack of the 999 row, so that check
        // depends on what was saved during that pass.
        profile->IAP->dicActiveSaleLevelup.clear();
        AtNewBest(c.stage);
        // Read before the pass, without stepping in between, so the recorded start can be compared
        // for equality.
        const engine::DateTime now = engine::Clock::Current()->Now();
        flow->UpdateLevel();
        if (c.pack == SHOP_PACK::NONE) {
            EXPECT_TRUE(profile->IAP->dicActiveSaleLevelup.empty()) << c.stage;
            // Longer than the win notice stays open, so a sale queued behind it would have
            // appeared by now.
            app.StepSeconds(4);
            EXPECT_EQ(Shown<PopupSaleLevelUp>(UI_PANEL::PopupSaleLevelUp), nullptr) << c.stage;
            continue;
        }
        ASSERT_EQ(profile->IAP->dicActiveSaleLevelup.count(c.pack), 1u) << c.stage;
        EXPECT_EQ(profile->IAP->dicActiveSaleLevelup.at(c.pack), now);
        // Queued behind the win notice, it opens once that closes.
        EXPECT_EQ(Shown<PopupSaleLevelUp>(UI_PANEL::PopupSaleLevelUp), nullptr) << c.stage;
        app.StepSeconds(3.5);
        auto* sale = Shown<PopupSaleLevelUp>(UI_PANEL::PopupSaleLevelUp);
        ASSERT_NE(sale, nullptr) << c.stage;
        EXPECT_EQ(sale->pack.CodeName, c.pack);
        // The end time follows from the recorded start plus three days, not from the moment the
        // popup opens.
        EXPECT_EQ(sale->timeEnd, now.AddDays(3));
        // Closed and given a second, so the next row does not find this popup still showing.
        sale->Close();
        app.StepSeconds(1);
    }
    // Saved: the next launch still runs the last one.
    EXPECT_EQ(Relaunch().IAP->dicActiveSaleLevelup.count(SHOP_PACK::Sale_Levelup150), 1u);
}

TEST_F(StagePassTest, APassStartsTheFirstTutorialItLeadsTo) {
    struct Case {
        int stage;  // the player level after the pass is stage / 10 + 1
        std::vector<Tutorial> undone;
        Tutorial expected;
    };
    // Stage 40 gives level 40 / 10 + 1 = 5 and starts FirstReturn; 39 gives 4 and starts nothing.
    // The last two rows leave two tutorials undone at level 25, where the one with the lower level
    // requirement wins, so a requirement is a minimum and not an exact match.
    const std::vector<Case> cases = {
        {40, {Tutorial::FirstReturn}, Tutorial::FirstReturn},
        {39, {Tutorial::FirstReturn}, Tutorial::NONE},
        {90, {Tutorial::TrainingTut}, Tutorial::TrainingTut},
        {80, {Tutorial::TrainingTut}, Tutorial::NONE},
        {140, {Tutorial::SecretaryTut}, Tutorial::SecretaryTut},
        {240, {Tutorial::DroneTut}, Tutorial::DroneTut},
        {290, {Tutorial::HireTut}, Tutorial::HireTut},
        {390, {Tutorial::AlphabetTut}, Tutorial::AlphabetTut},
        {240, {Tutorial::DroneTut, Tutorial::TrainingTut}, Tutorial::TrainingTut},
        {240, {Tutorial::DroneTut, Tutorial::FirstReturn}, Tutorial::FirstReturn},
    };
    for (const Case& c : cases) {
        // A tutorial left from the previous row would otherwise be taken for one started by this
        // pass.
        TutorialHelper::DismissTutorial();
        app.StepSeconds(1);
        for (Tutorial t : EnumValuesBeforeTotal<Tutorial>()) profile->TutData->Data[t] = 1000;
        for (Tutorial t : c.undone) profile->TutData->Data[t] = -1;
        AtNewBest(c.stage);
        flow->UpdateLevel();
        const bool shown = TutorialHelper::IsShowingTut();
        EXPECT_EQ(shown ? TutorialHelper::ShowingTut() : Tutorial::NONE, c.expected) << c.stage;
        if (shown) {
            EXPECT_EQ(TutorialHelper::ShowingStep(), 0) << c.stage;
        }
    }
}

TEST_F(StagePassTest, TheFirstReturnWaitingAtItsFirstStepMovesOnAtStageForty) {
    profile->TutData->Data[Tutorial::FirstReturn] = -1;
    // Already showing at step 0, so the pass must advance it to step 1 instead of starting it
    // over.
    PopupTutorial::Show(Tutorial::FirstReturn, 0);
    ASSERT_EQ(TutorialHelper::ShowingStep(), 0);
    AtNewBest(40);
    flow->UpdateLevel();
    EXPECT_EQ(TutorialHelper::ShowingTut(), Tutorial::FirstReturn);
    EXPECT_EQ(TutorialHelper::ShowingStep(), 1);
    EXPECT_EQ(gui->GetCurrentScreen()->GetID(), UI_PANEL::MainScreen);
}

TEST_F(StagePassTest, WhileTheRatingPopupIsOpenNoTutorialStartsButTheNextStageDoes) {
    // The set-up matches the {40, FirstReturn} row above, which does start the tutorial; the open
    // rating popup is the difference that holds it back.
    profile->TutData->Data[Tutorial::FirstReturn] = -1;
    gui->NewPanel<panel_test::Probe<UI_PANEL::PopupRating>>(UI_PANEL::PopupRating)->OnAppear(0);
    AtNewBest(40);
    flow->UpdateLevel();
    EXPECT_FALSE(TutorialHelper::IsShowingTut());
    // StepUntil returns -1 on a timeout, so this one bound catches both a stage that does not
    // start and one that starts too early.
    EXPECT_GT(StepUntil([&] { return flow->waveSpawner->level == 41; }, 5), 3.9);
}

}  // namespace
