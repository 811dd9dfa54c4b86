#include <gtest/gtest.h>

#include "game/launch/ScriptedPlayer.h"
#include "tests/game/modes/ElementFixture.h"

namespace {

// The scripted player on the element screen: it finds a zone open today
// (a closed one only warns), puts a hero in its team, fights the first stage,
// closes the result and leaves for the main scene.
TEST_F(ElementTest, TheScriptedPlayerFightsAStageAndLeaves) {
    Own({HERO::LISA, HERO::AKASHA, HERO::DOOMFIST});
    Boss(0, 10.0f, 20000.0f);
    OpenScene();
    ScriptedPlayer* player = ScriptedPlayer::Install(app.app(), 7);
    ASSERT_NE(player, nullptr);
    bool fought = false;
    for (int i = 0; i < 6000 && backToMain == 0; ++i) {
        app.Step();
        fought = fought || Context::stateElement == STATE_ELEMENT::START_BATTLE;
    }
    ScriptedPlayer::Stop();
    EXPECT_TRUE(fought);
    EXPECT_FALSE(team->ElementFormation[ZONE::THUNDER].empty() && team->ElementFormation[ZONE::FIRE].empty());
    EXPECT_EQ(team->countFight, 2);
    EXPECT_EQ(team->StageUnlock[ZONE::THUNDER] + team->StageUnlock[ZONE::FIRE], 1);
    EXPECT_EQ(backToMain, 1);
}

}  // namespace
