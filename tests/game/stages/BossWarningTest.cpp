#include <gtest/gtest.h>

#include "game/config/LevelSave.h"
#include "game/core/EventGlobalManager.h"
#include "game/modes/campaign/WaveSpawner.h"
#include "game/ui/PopupBossWarning.h"
#include "tests/game/ui/PanelFixture.h"

namespace {
using namespace panel_test;

class BossWarningTest : public PanelTest {
  protected:
    bool Showing() {
        UIPanel* p = gui->GetPanel(UI_PANEL::PopupBossWarning);
        return p && p->gameObject()->activeInHierarchy();
    }
};

TEST_F(BossWarningTest, ShowsOnlyOverTheMainScreenWithNoPopupOpenAndClosesAfterThreeSeconds) {
    EXPECT_EQ(PopupBossWarning::Show(), nullptr);  // no screen yet
    Open<ScreenA>(UI_PANEL::HeroScreen);
    EXPECT_EQ(PopupBossWarning::Show(), nullptr);  // another screen
    Open<MainProbe>(UI_PANEL::MainScreen);
    auto* other = Open<Probe<UI_PANEL::PopupConfirm>>(UI_PANEL::PopupConfirm);
    EXPECT_EQ(PopupBossWarning::Show(), nullptr);  // a popup is open
    other->Close();
    app.StepSeconds(1);
    ASSERT_NE(PopupBossWarning::Show(), nullptr);
    EXPECT_EQ(PopupBossWarning::Show(), nullptr);  // already showing
    app.StepSeconds(2.8);
    EXPECT_TRUE(Showing());
    app.StepSeconds(1);
    EXPECT_FALSE(Showing());
}

TEST_F(BossWarningTest, TheWarningComesWithTheWaveOfOneGroup) {
    EventGlobalManager* hub = EventGlobalManager::Instance();
    Open<MainProbe>(UI_PANEL::MainScreen);
    // Without an enemy table every enemy is skipped and counted as killed,
    // so the waves follow each other at once: two groups, then one.
    auto wave = [](int groups) {
        HouseEnemySave w;
        w.lsHouse = {{3, 0, 0}};
        for (int g = 0; g < groups; ++g) {
            EnemyMoveSave group;
            group.m_delayStart = 1.0f;
            group.enemyConfig = {{1, 0}};
            group.startMoveNodesData.pathArray = {{9, 0, 0}};
            w.enemyMove.push_back(group);
        }
        return w;
    };
    LevelSave pattern;
    pattern.lsHouseEnemySave = {wave(2), wave(1), wave(2)};
    auto* waves = engine::GameObject::Create("Waves")->AddComponent<WaveSpawner>();
    int passes = 0;
    hub->PassLevel.AddListener(this, 1, [&] { ++passes; });
    waves->Init(&pattern, LevelBaseConfig{}, 301);
    EXPECT_FALSE(Showing());
    app.StepSeconds(0.9);
    EXPECT_EQ(waves->indexWaveCurrent, 0);
    app.StepSeconds(0.2);  // wave 0's two enemies came (and were skipped): the boss wave starts
    EXPECT_EQ(waves->indexWaveCurrent, 1);
    EXPECT_TRUE(Showing());
    app.StepSeconds(1.1);
    EXPECT_EQ(waves->indexWaveCurrent, 2);
    app.StepSeconds(1.1);
    EXPECT_EQ(passes, 1);
}

}  // namespace
