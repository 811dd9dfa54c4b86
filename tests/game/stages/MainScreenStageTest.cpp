/*
 * Checks two links between a running stage and the main screen: the stage number, record label and
 * stage info that follow a passed level, and the boss health bar lent to a mini boss. The fixture
 * prepares localization, tutorial progress and the screen's panel entry before either test calls
 * ScreenMain::Show. From there the tests drive the shared hub, zone and play mode, and read the
 * results back from the screen's own widgets.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/AbsHealthBar.h"
#include "game/battle/InterfaceEnemyController.h"
#include "game/data/TutorialData.h"
#include "game/features/ScreenMain.h"
#include "game/features/StageInfo.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelInstance.h"
#include "tests/game/stages/StageFixture.h"

namespace {

// The stage flow with the main screen over it (every tutorial done).
class MainScreenStageTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        Localization::Reset();
        Localization::LoadResource();
        for (Tutorial t : EnumValuesBeforeTotal<Tutorial>()) profile->TutData->Data[t] = 1000;
        // As the game registers it (other suites put stand-ins under this id).
        PanelInstance::Register<ScreenMain>(UI_PANEL::MainScreen);
        GUIManager::Instance();
    }
    void TearDown() override {
        // The play mode is static and one test switches it to training, so it is put back here for
        // the tests that run later.
        Context::modePlay = MODE_PLAY::NORMAL_MODE;
        Localization::Reset();
        StageTest::TearDown();
    }
};

}  // namespace

TEST_F(MainScreenStageTest, APassedStageRefreshesTheScreensStageDisplays) {
    Zone().SetCurrentStage(3);
    ScreenMain* screen = ScreenMain::Show();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->CurrentStageLb->text(), "Stage 3");
    hub->PassLevel.Raise();
    EXPECT_EQ(Zone().CurrentStage(), 4);
    EXPECT_EQ(screen->CurrentStageLb->text(), "Stage 4");
    EXPECT_EQ(screen->StageRecordLb->text(), "New record!");
    EXPECT_EQ(screen->StageInfoController->Index, 4);

    // A screen put away is left alone.
    screen->gameObject()->SetActive(false);
    // The zone still moves from 4 to 5, while the hidden screen's label keeps the text it had when
    // it was put away.
    hub->PassLevel.Raise();
    EXPECT_EQ(Zone().CurrentStage(), 5);
    EXPECT_EQ(screen->CurrentStageLb->text(), "Stage 4");
}

TEST_F(MainScreenStageTest, AMiniBossTakesTheMainScreensBossBarInTheCampaign) {
    // No main screen yet: the template's own bar.
    AbsEnemyController* first = SpawnBoss(scene, "MiniBoss_Crab", 1000);
    ASSERT_NE(first, nullptr);
    AbsHealthBar* own = first->interfaceController->healthBar;
    ASSERT_NE(own, nullptr);

    ScreenMain* screen = ScreenMain::Show();
    ASSERT_NE(screen, nullptr);
    // The bar is picked when a boss is spawned: showing the screen afterwards does not move the
    // first boss onto it.
    EXPECT_NE(own->go_healthBar, screen->barHPBoss.get());
    AbsEnemyController* boss = SpawnBoss(scene, "MiniBoss_Crab", 1000);
    ASSERT_NE(boss, nullptr);
    AbsHealthBar* bar = boss->interfaceController->healthBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->go_healthBar, screen->barHPBoss.get());
    EXPECT_FLOAT_EQ(screen->barHPBossFill->fillAmount(), 1.0f);
    // The first argument is the health left, not the damage dealt: 250 of 1000 gives a fill of
    // 0.25.
    boss->interfaceController->TakeDamage(250, 1000);
    EXPECT_TRUE(screen->barHPBoss->activeSelf());
    EXPECT_FLOAT_EQ(screen->barHPBossFill->fillAmount(), 0.25f);
    // The screen's bar stays up between hits.
    app.StepSeconds(2.0);
    EXPECT_TRUE(screen->barHPBoss->activeSelf());

    // Outside the campaign the template's own bar again.
    Context::modePlay = MODE_PLAY::TRAINING_MODE;
    AbsEnemyController* other = SpawnBoss(scene, "MiniBoss_Crab", 1000);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->interfaceController->healthBar->go_healthBar, screen->barHPBoss.get());
}
