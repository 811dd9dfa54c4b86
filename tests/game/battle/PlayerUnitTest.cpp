#include <gtest/gtest.h>

#include "UnitFixture.h"
#include "game/battle/DirectionObject.h"
#include "game/core/DamageInTraining.h"

namespace {

using Tolvane::FSM::Player::AbsPlayerStateController;

class PlayerUnitTest : public UnitTest {
  protected:
    // A restored unit (entry 0) that has reached its attack state.
    AbsPlayerController* Fighting(HERO code) {
        AbsPlayerController* u = Spawn(code);
        app.StepSeconds(0.3, 0.02f);
        EXPECT_TRUE(InState(u, u->stateController->attackState));
        return u;
    }
};

TEST_F(PlayerUnitTest, TakesItsStatsFromTheHerosModel) {
    AbsPlayerController* lisa = Spawn(HERO::LISA);
    EXPECT_EQ(lisa->ID(), EnumToInt(HERO::LISA));
    EXPECT_FLOAT_EQ(lisa->DPS(), 120);
    EXPECT_DOUBLE_EQ(lisa->HpMax(), 100);
    EXPECT_DOUBLE_EQ(lisa->HpCurrent(), 100);
    EXPECT_EQ(lisa->Star(), 6);  // a hero's star comes from its model
    AbsPlayerController* novice = Spawn(HERO::NOVICE2);
    EXPECT_EQ(novice->Star(), 1);  // a novice keeps its own
    // The model is shared: a recomputation reaches the unit at once.
    Model(HERO::LISA).statAll->ATK = 500;
    EXPECT_FLOAT_EQ(lisa->DPS(), 500);
    EXPECT_FLOAT_EQ(lisa->GetBoxSizePlayer().x, 0.8f);
    EXPECT_FLOAT_EQ(lisa->GetBoxSizePlayer().y, 1.2f);
}

TEST_F(PlayerUnitTest, AHeroWithoutAModelIsDeadFromItsFirstStep) {
    keeper->listHero.clear();
    AbsPlayerController* u = Spawn(HERO::LISA);
    EXPECT_DOUBLE_EQ(u->HpCurrent(), 0);
    EXPECT_TRUE(u->IsDie());
}

TEST_F(PlayerUnitTest, DamageEntryIgnoresHitsBeforeInitWhileAppearingReturningOrInterrupted) {
    // Before Init.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<AbsPlayerController>();
    Hit(bare, 50);
    EXPECT_DOUBLE_EQ(bare->HpCurrent(), 0);

    // Appearing: a placed unit waits in its appear state, untouchable.
    AbsPlayerController* placed = Spawn(HERO::LISA, 3);
    app.StepSeconds(1.0, 0.02f);
    EXPECT_TRUE(InState(placed, placed->stateController->appearState));
    Hit(placed, 50);
    EXPECT_DOUBLE_EQ(placed->HpCurrent(), 100);
    placed->statePlayerParameter->SetIsAttack(true);  // the mode starts the fight
    app.Step(0.02f);
    Hit(placed, 50);
    EXPECT_DOUBLE_EQ(placed->HpCurrent(), 50);
    EXPECT_TRUE(placed->interfaceController->healthBar->go_healthBar->activeSelf());  // the bar shows

    AbsPlayerController* u = Fighting(HERO::GON);
    u->statePlayerParameter->SetIsReturn(true);
    Hit(u, 50);
    EXPECT_DOUBLE_EQ(u->HpCurrent(), 100);
    u->statePlayerParameter->SetIsReturn(false);
    u->InterruptTakeDamage = true;
    Hit(u, 50);
    EXPECT_DOUBLE_EQ(u->HpCurrent(), 100);
    EXPECT_FALSE(u->interfaceController->healthBar->go_healthBar->activeSelf());  // no bar either
    u->InterruptTakeDamage = false;
    Hit(u, 500);
    EXPECT_DOUBLE_EQ(u->HpCurrent(), 0);  // never below 0
    EXPECT_FLOAT_EQ(u->dmg, 500);
}

TEST_F(PlayerUnitTest, TheDuelCostsTwiceAndTalliesOnce) {
    AbsPlayerController* mine = Fighting(HERO::LISA);
    AbsPlayerController* theirs = Fighting(HERO::GON);
    theirs->IdGroup = 1;
    const int theirId = theirs->gameObject()->GetInstanceID();
    Context::listDmgPlayer = {DamageInTraining{0, HERO::LISA}};
    Context::listDmgCompetitor = {DamageInTraining{theirId, HERO::GON}};
    Context::stateTraining = STATE_TRAINING::START_BATTLE;

    Hit(mine, 10, HERO::NONE, theirId);
    EXPECT_DOUBLE_EQ(mine->HpCurrent(), 80);
    EXPECT_DOUBLE_EQ(Context::listDmgPlayer[0].totalHP, 10);
    EXPECT_DOUBLE_EQ(Context::listDmgCompetitor[0].totalDamage, 10);
    Hit(theirs, 5, HERO::LISA);
    EXPECT_DOUBLE_EQ(theirs->HpCurrent(), 90);
    EXPECT_DOUBLE_EQ(Context::listDmgCompetitor[0].totalHP, 5);
    EXPECT_DOUBLE_EQ(Context::listDmgPlayer[0].totalDamage, 5);

    // A shooter without a row: the loss still doubles, neither tally moves.
    Hit(mine, 10, HERO::NONE, 999);
    EXPECT_DOUBLE_EQ(mine->HpCurrent(), 60);
    EXPECT_EQ(mine->indexCache, -1);
    EXPECT_DOUBLE_EQ(Context::listDmgPlayer[0].totalHP, 10);

    Context::stateTraining = STATE_TRAINING::END_BATTLE;  // outside the duel: once, no tally
    Hit(mine, 10, HERO::NONE, theirId);
    EXPECT_DOUBLE_EQ(mine->HpCurrent(), 50);
    EXPECT_DOUBLE_EQ(Context::listDmgPlayer[0].totalHP, 10);
    Context::listDmgPlayer.clear();
    Context::listDmgCompetitor.clear();
}

TEST_F(PlayerUnitTest, EntryTypesGateMergingAttackingAndHits) {
    AbsPlayerController* merged = Spawn(HERO::NOVICE3, 2);
    AbsPlayerController* fresh = Spawn(HERO::NOVICE4, 4);
    AbsPlayerController* restored = Spawn(HERO::NOVICE5, 0);
    EXPECT_FALSE(merged->CanMerge());
    EXPECT_TRUE(fresh->CanMerge());
    EXPECT_TRUE(fresh->isNew);
    EXPECT_FALSE(restored->CanMerge());
    app.StepSeconds(0.3, 0.02f);
    EXPECT_TRUE(InState(fresh, fresh->stateController->attackState));
    EXPECT_TRUE(InState(restored, restored->stateController->attackState));
    EXPECT_FALSE(restored->CanMerge());
    // Still in its merge animation: neither mergeable nor hurt.
    EXPECT_TRUE(InState(merged, merged->stateController->appearState));
    Hit(merged, 10);
    EXPECT_DOUBLE_EQ(merged->HpCurrent(), 100);
    app.StepSeconds(0.3, 0.02f);
    EXPECT_TRUE(merged->CanMerge());
    EXPECT_TRUE(InState(merged, merged->stateController->attackState));
    app.StepSeconds(0.5, 0.02f);
    EXPECT_TRUE(restored->CanMerge());  // 1 s after a restore
    EXPECT_TRUE(fresh->isNew);
    app.StepSeconds(4.0, 0.02f);
    EXPECT_FALSE(fresh->isNew);  // marked new for 5 s
}

TEST_F(PlayerUnitTest, AShipDropFliesInAndIsMergeableASecondAfterLanding) {
    Context::posSpawnHero = {-3, -8, 0};
    auto* fx = engine::GameObject::Create("SpawnFx");
    fx->SetActive(false);
    AbsPlayerController* u = Spawn(HERO::NOVICE1, 1, {4, 4, 0});
    u->effectSpawnHero = fx;
    app.StepSeconds(0.3, 0.02f);
    u->stateController
        ->StartState();  // a new life, now with its spawn effect: the old entry's steps are dropped
    EXPECT_TRUE(fx->activeSelf());
    app.StepSeconds(0.2, 0.02f);
    EXPECT_EQ(u->transform()->position(), engine::Vector3(4, 4, 0));  // the first entry's fly-in never came
    app.StepSeconds(0.22, 0.02f);
    EXPECT_LT(u->transform()->position().y, -3.0f);  // started from the spawn point below the screen
    app.StepSeconds(0.4, 0.02f);                     // the 0.3 s path is done
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(u->transform()->position().z, 0.0f);
    EXPECT_TRUE(u->statePlayerParameter->IsAttack());
    EXPECT_FALSE(u->CanMerge());
    app.Step(0.02f);
    EXPECT_TRUE(InState(u, u->stateController->attackState));
    Hit(u, 10);
    EXPECT_DOUBLE_EQ(u->HpCurrent(), 90);  // hurt from the moment it left the appear state
    app.StepSeconds(1.0, 0.02f);
    EXPECT_TRUE(u->CanMerge());
    Context::posSpawnHero = {};
}

TEST_F(PlayerUnitTest, DiesOnceAndComesBackWhenTheNextStageSpawns) {
    AbsPlayerController* u = Fighting(HERO::LISA);
    int deaths = 0;
    EventGlobalManager::Instance()->OnPlayerDie.AddListener(this, 1, [&](AbsPlayerController* who) {
        EXPECT_EQ(who, u);
        ++deaths;
    });
    u->AutoDie();
    app.Step(0.02f);
    EXPECT_TRUE(InState(u, u->stateController->dieState));
    u->AutoDie();  // already dead: nothing more
    app.StepSeconds(1.0, 0.02f);
    EXPECT_EQ(deaths, 1);
    EXPECT_FLOAT_EQ(u->interfaceController->colorTemp.r, 0.5f);  // darkened to half

    EventGlobalManager::Instance()->OnSpawnLevel.Raise();
    EXPECT_DOUBLE_EQ(u->HpCurrent(), 100);
    app.Step(0.02f);
    EXPECT_TRUE(InState(u, u->stateController->attackState));
    app.StepSeconds(1.0, 0.02f);
    EXPECT_FLOAT_EQ(u->interfaceController->colorTemp.r, 1.0f);  // undone on leaving the die state
    EventGlobalManager::Instance()->OnPlayerDie.RemoveListener(this, 1);
}

TEST_F(PlayerUnitTest, APooledUnitSpawnedAgainReleasesItsOldDeath) {
    AbsPlayerController* u = Fighting(HERO::LISA);
    u->AutoDie();
    app.Step(0.02f);
    ASSERT_TRUE(InState(u, u->stateController->dieState));
    EventGlobalManager* hub = EventGlobalManager::Instance();
    const std::size_t listening = hub->OnSpawnLevel.ListenerCount();
    u->Init(&side, false);  // from the pool again
    EXPECT_TRUE(InState(u, u->stateController->appearState));
    EXPECT_EQ(hub->OnSpawnLevel.ListenerCount(), listening - 1);  // the die action's listener is gone
    app.StepSeconds(0.2, 0.02f);
    EXPECT_FLOAT_EQ(u->interfaceController->colorTemp.r, 1.0f);  // no fade of the old death left running
}

TEST_F(PlayerUnitTest, StatChannelsRefillOnlyTheirOwnHero) {
    AbsPlayerController* lisa = Fighting(HERO::LISA);
    Hit(lisa, 40);
    EventGlobalManager* hub = EventGlobalManager::Instance();
    hub->OnUpdateHeroParameter.Raise(HERO::TOTAL);
    hub->OnUpdateEvoInfo.Raise(HERO::GON);
    EXPECT_DOUBLE_EQ(lisa->HpCurrent(), 60);
    hub->OnUpdateHeroParameter.Raise(HERO::LISA);
    EXPECT_DOUBLE_EQ(lisa->HpCurrent(), 100);
}

TEST_F(PlayerUnitTest, SideTurnsShotsAndLeansFollowDrags) {
    AbsPlayerController* u = Spawn(HERO::LISA);
    EXPECT_FLOAT_EQ(u->direction->GetRealDirection(270), 270);
    u->IdGroup = 1;  // the turn is read once, when the direction is made
    EXPECT_FLOAT_EQ(u->direction->GetRealDirection(270), 270);
    EXPECT_FLOAT_EQ(DirectionObject(u).GetRealDirection(270), 90);
    EXPECT_FLOAT_EQ(DirectionObject(u).GetRealDirection(-200), 340);

    struct Case {
        engine::Vector3 move, lean;
    };
    for (const Case& c : {Case{{0.005f, 0.5f, 0}, {-50, 0, 0}}, Case{{-1, 0, 0}, {0, 0, -25}},
                          Case{{1, -1, 0}, {50, 0, 25}}, Case{{0, 0, 0}, {0, 0, 0}}}) {
        u->moveController->SetLeanAngle(c.move);
        EXPECT_EQ(u->moveController->targetRotation, c.lean);
    }
    u->moveController->Move({3, 4, 0});
    EXPECT_EQ(u->transform()->position(), engine::Vector3(3, 4, 0));
}

}  // namespace
