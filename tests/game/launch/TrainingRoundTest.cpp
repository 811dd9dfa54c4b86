#include <gtest/gtest.h>

#include "game/heroes/PopupTeamTactic.h"
#include "game/heroes/PopupTypeEffectiveInfo.h"
#include "game/launch/ScreenLinks.h"
#include "game/launch/ScriptedPlayer.h"
#include "tests/game/modes/TrainingFixture.h"

namespace {

// The scripted player on the training screen: a look at the team's tactic or
// the element chart (closed again as any popup), then the duel.
TEST_F(TrainingTest, TheScriptedPlayerLooksAtATrainingPopupAndFights) {
    ScreenLinks::Connect();
    Own({HERO::LISA});
    Team({HERO::LISA});
    OpenScene();
    ScriptedPlayer* player = ScriptedPlayer::Install(app.app(), 7);
    ASSERT_NE(player, nullptr);
    bool looked = false, fought = false;
    for (int i = 0; i < 6000 && !fought; ++i) {
        app.Step();
        for (UI_PANEL id : {UI_PANEL::PopupTeamTactic, UI_PANEL::PopupTypeEffectiveInfo})
            if (UIPanel* popup = GUIManager::Peek()->GetPanel(id); popup && popup->IsOpen()) looked = true;
        fought = Context::stateTraining == STATE_TRAINING::START_BATTLE;
    }
    ScriptedPlayer::Stop();
    EXPECT_TRUE(looked);
    EXPECT_TRUE(fought) << "the popup closed and the duel began";
}

}  // namespace
