#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "TrainingFixture.h"
#include "engine/ui/Toggle.h"
#include "game/heroes/StarBar.h"
#include "game/modes/training/PopupTrainingLose.h"
#include "game/modes/training/PopupTrainingTotalDamage.h"
#include "game/modes/training/PopupTrainingWin.h"
#include "game/modes/training/TrainingHeroItemTotalDamage.h"

namespace {

double Sum(const std::vector<DamageInTraining>& side, double DamageInTraining::*field) {
    double s = 0.0;
    for (const DamageInTraining& r : side) s += r.*field;
    return s;
}

TEST_F(TrainingTest, AStrongTeamWinsAndTheFloorAndRewardsAdvanceTogether) {
    Own({HERO::LISA, HERO::AKASHA, HERO::SAKURA});
    Team({HERO::LISA, HERO::AKASHA, HERO::SAKURA});
    OpenScene();
    const std::int64_t gold = profile->GetResouces(RESOURCE::GOLD);
    const std::int64_t gem = profile->GetResouces(RESOURCE::GEM);
    Fight();
    ASSERT_EQ(Player()->lsPlayer.size(), 3u);
    ASSERT_EQ(Competitor()->lsPlayer.size(), 1u);
    EXPECT_LT(engine::Time::timeScale(), 1.5f);
    RunToEnd();
    ASSERT_EQ(Context::stateTraining, STATE_TRAINING::END_BATTLE);
    EXPECT_TRUE(Competitor()->lsPlayer.empty());
    EXPECT_FALSE(Player()->lsPlayer.empty());  // the survivors stay until the next challenge
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Floor 1 pays 20000 gold and 20 gems, once, and floor 2 opens.
    EXPECT_EQ(profile->Training->Floor, 1);
    EXPECT_EQ(profile->GetResouces(RESOURCE::GOLD), gold + 20000);
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), gem + 20);
    ASSERT_NE(Top<PopupTrainingWin>(UI_PANEL::PopupTrainingWin), nullptr);
    EXPECT_EQ(Top<PopupTrainingLose>(UI_PANEL::PopupTrainingLose), nullptr);
    UserProfile& next = Relaunch();
    EXPECT_EQ(next.Training->Floor, 1);
    EXPECT_EQ(next.GetResouces(RESOURCE::GOLD), gold + 20000);
}

TEST_F(TrainingTest, ClosingTheWinShowsTheRewardOverTheNextFloors) {
    Own({HERO::LISA, HERO::AKASHA, HERO::SAKURA});
    Team({HERO::LISA, HERO::AKASHA, HERO::SAKURA});
    OpenScene();
    // Floor 1 shown active, below it nothing.
    EXPECT_FALSE(screen->listFloor[0]->gameObject()->activeSelf());
    EXPECT_TRUE(screen->listFloor[1]->objActive->activeSelf());
    Fight();
    RunToEnd();
    auto* win = Top<PopupTrainingWin>(UI_PANEL::PopupTrainingWin);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(gui->GetPanel(UI_PANEL::PopupShowReward), nullptr);  // not before the result is closed
    Tap(win->btnClose.get());
    EXPECT_EQ(Context::stateTraining, STATE_TRAINING::CHOOSE_LEVEL);
    UIPanel* reward = gui->GetPanel(UI_PANEL::PopupShowReward);
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->IsOpen());
    // The list now starts one floor later: floor 1 cleared, floor 2 active.
    EXPECT_TRUE(screen->listFloor[0]->gameObject()->activeSelf());
    EXPECT_TRUE(screen->listFloor[0]->objClear->activeSelf());
    EXPECT_TRUE(screen->listFloor[1]->objActive->activeSelf());
    EXPECT_EQ(screen->dataTraining.ID, 2);
    app.StepSeconds(5.5);
    EXPECT_FALSE(reward->IsOpen());  // closed itself after 5 s
}

TEST_F(TrainingTest, AWeakTeamLosesBothSidesAreClearedAndNothingIsPaid) {
    Own({HERO::TUYU});
    Team({HERO::TUYU});
    Floor(0, 5.0e6f, 1.0e9f);
    OpenScene();
    const std::int64_t gold = profile->GetResouces(RESOURCE::GOLD);
    Fight();
    RunToEnd();
    ASSERT_EQ(Context::stateTraining, STATE_TRAINING::END_BATTLE);
    EXPECT_TRUE(Player()->lsPlayer.empty());
    EXPECT_TRUE(Competitor()->lsPlayer.empty());
    EXPECT_TRUE(Player()->lsObject->empty() && Competitor()->lsObject->empty());
    EXPECT_EQ(SalvixBulletManager::Instance()->Count(), 0u);
    EXPECT_EQ(profile->Training->Floor, 0);
    EXPECT_EQ(profile->GetResouces(RESOURCE::GOLD), gold);
    EXPECT_NE(Top<PopupTrainingLose>(UI_PANEL::PopupTrainingLose), nullptr);
    EXPECT_EQ(Relaunch().Training->Floor, 0);
}

// Neither side can fall: the clock ends the battle, on scaled time, while
// the fighting times are real seconds.
TEST_F(TrainingTest, TheClockEndsTheBattleOnScaledTime) {
    struct Case {
        int speed;
        double realSeconds;
    };
    for (Case c : {Case{1, 30.0}, Case{2, 15.0}}) {
        SCOPED_TRACE(c.speed);
        Own({HERO::LISA});
        Team({HERO::LISA});
        profile->Training->Speed = c.speed;
        Floor(0, 1.0f, 1.0e12f, 1.0e9f);
        OpenScene();
        Fight();
        EXPECT_EQ(engine::Time::timeScale(), static_cast<float>(c.speed));
        RunToEnd(60.0);
        const double took = engine::Time::realtimeSinceStartup() - Context::timeStartFightTraining;
        EXPECT_EQ(Context::stateTraining, STATE_TRAINING::END_BATTLE);
        // Each counted second lasts a little over one: the dropped remainders.
        EXPECT_GT(took, c.realSeconds);
        EXPECT_LT(took, c.realSeconds * 1.05 + 0.1);
        EXPECT_EQ(screen->timeFight, 0);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        ASSERT_FALSE(Context::listDmgPlayer.empty());
        EXPECT_NEAR(Context::listDmgPlayer[0].time, took, 0.1);
        EXPECT_EQ(profile->Training->Floor, 0);  // time out is a loss
        Tap(Top<PopupTrainingLose>(UI_PANEL::PopupTrainingLose)->btnClose.get());
    }
}

TEST_F(TrainingTest, QuittingPausesAskesAndLoses) {
    Own({HERO::LISA});
    Team({HERO::LISA});
    Floor(0, 1.0f, 1.0e12f, 1.0e9f);
    OpenScene();
    // Back in the floor choice does nothing: there is no battle to lose.
    EXPECT_FALSE(screen->btnBack->gameObject()->activeInHierarchy());
    screen->OnClickBack();
    EXPECT_EQ(Context::stateTraining, STATE_TRAINING::CHOOSE_LEVEL);
    EXPECT_EQ(Top<PopupConfirm>(UI_PANEL::PopupConfirm), nullptr);
    // Back while preparing returns to the floor choice without asking.
    Tap(screen->btnChallenge.get());
    EXPECT_FALSE(screen->btnClose->gameObject()->activeInHierarchy());
    Tap(screen->btnBack.get());
    EXPECT_EQ(Context::stateTraining, STATE_TRAINING::CHOOSE_LEVEL);
    EXPECT_EQ(Top<PopupConfirm>(UI_PANEL::PopupConfirm), nullptr);
    EXPECT_EQ(Top<PopupTrainingLose>(UI_PANEL::PopupTrainingLose), nullptr);

    Fight();
    app.StepSeconds(3.0);
    Tap(screen->btnBack.get());
    auto* confirm = Top<PopupConfirm>(UI_PANEL::PopupConfirm);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const int clock = screen->timeFight;
    app.StepSeconds(5.0);
    EXPECT_EQ(screen->timeFight, clock);  // paused, while the real fighting time goes on
    Tap(confirm->btnOK.get());
    EXPECT_EQ(Context::stateTraining, STATE_TRAINING::END_BATTLE);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_NE(Top<PopupTrainingLose>(UI_PANEL::PopupTrainingLose), nullptr);
    ASSERT_FALSE(Context::listDmgPlayer.empty());
    EXPECT_GT(Context::listDmgPlayer[0].time, 7.5f);
    EXPECT_TRUE(Player()->lsPlayer.empty());
    // With the result shown, back does nothing either.
    screen->OnClickBack();
    EXPECT_EQ(Top<PopupConfirm>(UI_PANEL::PopupConfirm), nullptr);
}

// The close control is there only outside a battle; however the screen is
// left, time runs at 1 again.
TEST_F(TrainingTest, TheScreenIsLeftOnlyOutsideABattleAtNormalSpeed) {
    Own({HERO::LISA});
    Team({HERO::LISA});
    profile->Training->Speed = 2;
    Floor(0, 1.0f, 1.0e12f, 1.0e9f);
    OpenScene();
    Fight();
    EXPECT_FALSE(screen->btnClose->gameObject()->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);
    // The scene goes (a load from elsewhere) in the middle of the battle.
    engine::Object::Destroy(spawner->gameObject());
    app.Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(backToMain, 0);
    Context::stateTraining = STATE_TRAINING::CHOOSE_LEVEL;
    screen->LoadUIFloor();
    ASSERT_TRUE(screen->btnClose->gameObject()->activeInHierarchy());
    Tap(screen->btnClose.get());
    EXPECT_EQ(backToMain, 1);
    EXPECT_FALSE(screen->IsOpen());
}

TEST_F(TrainingTest, LastDeathsOfBothSidesInOneFrameEndTheBattleOnce) {
    Own({HERO::LISA});
    Team({HERO::LISA});
    Floor(0, 1.0f, 1.0e12f, 1.0e9f);
    OpenScene();
    Fight();
    std::vector<bool> ends;
    hub->OnTrainingEndBattle.AddListener(this, 77, [&](bool win) { ends.push_back(win); });
    app.StepFrames(3);  // both stand in their attack state
    Player()->lsPlayer.front()->AutoDie();
    Competitor()->lsPlayer.front()->AutoDie();
    app.StepFrames(10);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(Context::stateTraining, STATE_TRAINING::END_BATTLE);
    // Whichever side fell first decided it; a second result never opens.
    const bool won = ends.front();
    EXPECT_EQ(Top<PopupTrainingWin>(UI_PANEL::PopupTrainingWin) != nullptr, won);
    EXPECT_EQ(Top<PopupTrainingLose>(UI_PANEL::PopupTrainingLose) != nullptr, !won);
    EXPECT_EQ(profile->Training->Floor, won ? 1 : 0);
    hub->OnTrainingEndBattle.RemoveListener(this, 77);
}

// Both sides fire every hero's shots at each other, six at a time: every
// hit on a side is the other side's damage dealt, and every hero's shots land.
TEST_F(TrainingTest, EveryHitIsTalliedOnBothSides) {
    const std::vector<std::vector<HERO>> batches = {
        {HERO::LISA, HERO::GON, HERO::AGENT_K, HERO::JOY, HERO::MAKI, HERO::BLACKHOLE},
        {HERO::JEEN, HERO::MONK, HERO::PIKA, HERO::MIDORI, HERO::KLARA, HERO::BLADEDANCER},
        {HERO::LEE, HERO::NINA, HERO::REDEYES, HERO::AKASHA, HERO::V, HERO::SAKURA},
        {HERO::DOOMFIST, HERO::JUGGERNAUT, HERO::JOKER, HERO::HORUS, HERO::SHINOBI, HERO::FIRECAT},
        {HERO::RAZE, HERO::PENI, HERO::WARMACHINE, HERO::IRIS, HERO::WANDA, HERO::TUYU},
    };
    for (const std::vector<HERO>& batch : batches) {
        SCOPED_TRACE(std::string(EnumName(batch.front())));
        for (HERO h : batch) profile->Heroes->AddHero(h, 1, 4);
        HeroParameterManager::Instance()->Init();
        std::vector<FormationUnit> team;
        for (std::size_t i = 0; i < batch.size(); ++i) {
            team.emplace_back(batch[i]);
            team.back().Position = TrainingFormation::SlotPosition(i);
        }
        profile->Training->TrainingFormation = team;
        TrainingData& row = Floor(0, 4000.0f, 1.0e9f);
        row.CodeName = batch;
        row.Star = std::vector<int>(batch.size(), 4);
        row.Slot = {0, 6, 12, 18, 24, 10};
        if (!screen) OpenScene();
        screen->LoadUIFloor();
        Fight();
        app.StepSeconds(2.5);
        ASSERT_EQ(Context::stateTraining, STATE_TRAINING::START_BATTLE);
        const double dealtByPlayer = Sum(Context::listDmgPlayer, &DamageInTraining::totalDamage);
        const double takenByCompetitor = Sum(Context::listDmgCompetitor, &DamageInTraining::totalHP);
        const double dealtByCompetitor = Sum(Context::listDmgCompetitor, &DamageInTraining::totalDamage);
        const double takenByPlayer = Sum(Context::listDmgPlayer, &DamageInTraining::totalHP);
        EXPECT_GT(dealtByPlayer, 0.0);
        EXPECT_GT(dealtByCompetitor, 0.0);
        EXPECT_NEAR(dealtByPlayer, takenByCompetitor, 1e-6 * dealtByPlayer);
        EXPECT_NEAR(dealtByCompetitor, takenByPlayer, 1e-6 * dealtByCompetitor);
        // Every hit a unit took is in its record (a duel hit costs twice its
        // damage): the beams' strikes as much as the bullets'.
        auto lost = [](const AbsPlayerController* u) { return u->HpMax() - u->HpCurrent(); };
        for (const TeamSide* side :
             {static_cast<const TeamSide*>(Player()), static_cast<const TeamSide*>(Competitor())})
            for (const AbsPlayerController* u : side->lsPlayer) {
                const auto& rows = side == Player() ? Context::listDmgPlayer : Context::listDmgCompetitor;
                const int id = side == Player() ? 0 : u->gameObject()->GetInstanceID();
                for (const DamageInTraining& r : rows)
                    if (r.codeName == u->codeName && r.id == id) {
                        EXPECT_NEAR(lost(u), 2.0 * r.totalHP, 1e-5 * lost(u) + 1e-3) << EnumName(u->codeName);
                    }
            }
        // Each hero's shots land from one side or the other (a slow volley
        // or an arc may miss from one slot in the time given).
        for (HERO h : batch) {
            bool landed = false;
            for (const auto* side : {&Context::listDmgPlayer, &Context::listDmgCompetitor})
                for (const DamageInTraining& r : *side) landed |= r.codeName == h && r.totalDamage > 0.0;
            EXPECT_TRUE(landed) << EnumName(h);
        }
        // Quit to end the round.
        Tap(screen->btnBack.get());
        Tap(Top<PopupConfirm>(UI_PANEL::PopupConfirm)->btnOK.get());
        if (auto* lose = Top<PopupTrainingLose>(UI_PANEL::PopupTrainingLose)) Tap(lose->btnClose.get());
        app.StepSeconds(1.0);
    }
}

}  // namespace

namespace {

// The detail popup computes each tab once per opening; opponents show the
// floor's star, not the player's own copy of the hero.
TEST_F(TrainingTest, TheDetailTabsComputeOncePerOpeningAndShowTheFloorsStars) {
    Own({HERO::LISA, HERO::AKASHA, HERO::SAKURA});
    Team({HERO::LISA, HERO::AKASHA, HERO::SAKURA});
    TrainingData& row = Floor(0, 3000.0f, 30000.0f, 360.0f);
    row.Star = {7};
    OpenScene();
    Fight();
    RunToEnd();
    auto* win = Top<PopupTrainingWin>(UI_PANEL::PopupTrainingWin);
    ASSERT_NE(win, nullptr);
    Tap(win->btnViewDetail.get());
    auto* detail = Top<PopupTrainingTotalDamage>(UI_PANEL::PopupTrainingTotalDamage);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->isCalculateTotalDmg);
    EXPECT_EQ(detail->listCompetitorInfo[0]->starBar->Star, 7);  // the player's LISA has 4
    EXPECT_EQ(detail->listPlayerInfo[0]->codeName, Context::listDmgPlayer[0].codeName);

    Tap(detail->listToogle[1].get());
    EXPECT_TRUE(detail->isCalculateDPS);
    const DamageInTraining top = Context::listDmgPlayer[0];
    EXPECT_GT(top.dps, 0.0);
    EXPECT_NEAR(top.dps, top.totalDamage / top.time, 1e-6 * top.dps);
    app.StepSeconds(1.0);
    EXPECT_EQ(detail->listPlayerInfo[0]->shownTotal, top.dps);
    // Back and forth: nothing is computed again, the rows only redraw.
    Context::listDmgPlayer[0].totalDamage *= 2.0;
    Tap(detail->listToogle[0].get());
    Tap(detail->listToogle[1].get());
    EXPECT_EQ(Context::listDmgPlayer[0].dps, top.dps);
    Tap(detail->listToogle[2].get());
    EXPECT_TRUE(detail->isCalculateHP);
    // A new opening computes afresh.
    Tap(detail->btnClose.get());
    app.StepSeconds(1.0);
    Tap(win->btnViewDetail.get());
    EXPECT_FALSE(detail->isCalculateDPS);
}

}  // namespace
