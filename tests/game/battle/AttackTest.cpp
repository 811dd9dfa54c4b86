/*
 * Drives spawned units through fixed time steps and counts the volleys of their shots to pin down
 * when an attack fires. Attacking sets the star before spawning and steps until the unit is in its
 * attack state, so a test starts with the first shot still ahead. From there the tests step the
 * app and read CountingShot, covering intervals, the set chosen by star, missing opponents, the
 * novice setting, training events and animation-driven fire.
 */
#include <gtest/gtest.h>

#include "UnitFixture.h"
#include "engine/time/Time.h"
#include "game/data/LocalSettingData.h"
#include "game/data/UserProfile.h"

namespace {

// Fixed steps of 1/8 s, so the intervals of 0.25 s and 0.5 s are reached exactly.
class AttackTest : public UnitTest {
  protected:
    void SetUp() override {
        // The base set-up runs first because opponents and Spawn come from it.
        UnitTest::SetUp();
        engine::Time::SetFixedDeltaTime(kStep);
        opponents->push_back(Spawn(HERO::GON));  // anything to shoot at
    }
    void TearDown() override {
        // The fixed step is global, so it is put back before later tests run with 1/8 s.
        engine::Time::SetFixedDeltaTime(0.02f);
        UnitTest::TearDown();
    }
    AbsPlayerController* Attacking(HERO code, int star) {
        Model(code).star = star;
        AbsPlayerController* u = Spawn(code);
        // Stops on the very step that enters the attack state; ten steps is the limit. The check
        // after it is an EXPECT because gtest's ASSERT cannot be used in a function that returns a
        // value.
        for (int i = 0; i < 10 && !InState(u, u->stateController->attackState); ++i) app.Step(kStep);
        EXPECT_TRUE(InState(u, u->stateController->attackState));
        return u;
    }
    // The cast is unchecked, so the unit must carry an AbsAttackPlayerController.
    static AbsAttackPlayerController* Attack(AbsPlayerController* u) {
        return static_cast<AbsAttackPlayerController*>(u->attackController);
    }
    static constexpr float kStep = 0.125f;
};

TEST_F(AttackTest, FiresOnTheFirstTickThenWheneverATimerReachesItsInterval) {
    AbsPlayerController* u = Attacking(HERO::LISA, 5);  // set 1: every 0.25 s
    CountingShot* shot = ShotOf(u, 1);
    EXPECT_EQ(shot->volleys, 0);
    std::vector<int> volleys;
    for (int i = 0; i < 5; ++i) {
        app.Step(kStep);
        volleys.push_back(shot->volleys);
    }
    // The timer starts armed, so step 1 fires. Steps 2 and 3 add 0.125 s each and reach 0.25 s,
    // which fires again, and steps 4 and 5 repeat that.
    EXPECT_EQ(volleys, (std::vector<int>{1, 1, 2, 2, 3}));
    EXPECT_EQ(shot->boundIndex, 0);
    EXPECT_FLOAT_EQ(shot->m_Damage, 120.0f * 2.0f);  // the unit's ATK times the damage rate
    EXPECT_EQ(ShotOf(u, 0)->volleys + ShotOf(u, 2)->volleys, 0);
}

TEST_F(AttackTest, TheStarPicksTheAttackSet) {
    struct Case {
        int star;
        std::size_t set;
    };
    for (const Case& c : {Case{4, 0}, Case{5, 1}, Case{6, 2}, Case{9, 2}}) {
        AbsPlayerController* u = Attacking(HERO::LISA, c.star);
        EXPECT_FLOAT_EQ(Attack(u)->lsWave.at(0).fireRate, Attack(u)->AllWave[c.set][0].fireRate) << c.star;
        app.Step(kStep);
        EXPECT_EQ(ShotOf(u, c.set)->volleys, 1) << c.star;
        // The list is emptied before the unit is destroyed, so it cannot keep a pointer to a dead
        // unit into the next case.
        side.elite.clear();
        engine::Object::DestroyImmediate(u->gameObject());
    }
}

TEST_F(AttackTest, WithoutOpponentsTimersRunAndResetButNothingFires) {
    opponents->clear();
    AbsPlayerController* u = Attacking(HERO::LISA, 5);
    CountingShot* shot = ShotOf(u, 1);
    app.Step(kStep);  // the armed timer is spent on nobody
    EXPECT_EQ(shot->volleys, 0);
    // The unit itself serves as the opponent; the list only has to be non-empty.
    opponents->push_back(u);
    app.Step(kStep);
    EXPECT_EQ(shot->volleys, 0);  // restarted from 0 a step ago
    app.Step(kStep);
    EXPECT_EQ(shot->volleys, 1);
}

TEST_F(AttackTest, NoviceBulletsOffSilenceNovicesOnly) {
    auto* profile = engine::GameObject::Create("Profile")->AddComponent<UserProfile>();
    profile->LocalSetting = std::make_shared<LocalSettingData>();
    profile->LocalSetting->Data[SETTING::NOVICE_BULLET] = 0;
    AbsPlayerController* novice = Attacking(HERO::NOVICE3, 1);
    AbsPlayerController* hero = Attacking(HERO::LISA, 4);
    app.StepFrames(4, kStep);
    EXPECT_EQ(ShotOf(novice, 0)->volleys, 0);
    EXPECT_GT(ShotOf(hero, 0)->volleys, 0);
    profile->LocalSetting->Data[SETTING::NOVICE_BULLET] = 1;
    app.StepFrames(4, kStep);
    EXPECT_GT(ShotOf(novice, 0)->volleys, 0);
}

TEST_F(AttackTest, ListenersAreAddedOnceAndRemovedUnderTheModeTheyWereAddedIn) {
    EventGlobalManager* hub = EventGlobalManager::Instance();
    // The mode must be set before Spawn, since it decides which events the unit listens to.
    Context::modePlay = MODE_PLAY::TRAINING_MODE;
    const std::size_t before = hub->OnTrainingStartBattle.ListenerCount();
    AbsPlayerController* u = Spawn(HERO::LISA, 3);
    u->attackController->Init();  // re-initialised in the same mode
    EXPECT_EQ(hub->OnTrainingStartBattle.ListenerCount(), before + 1);
    hub->OnTrainingStartBattle.Raise();
    EXPECT_TRUE(Attack(u)->_isAttacking);
    hub->OnTrainingEndBattle.Raise(true);
    EXPECT_FALSE(Attack(u)->_isAttacking);

    Context::modePlay = MODE_PLAY::NORMAL_MODE;  // the mode changed before the unit went away
    u->gameObject()->SetActive(false);
    EXPECT_EQ(hub->OnTrainingStartBattle.ListenerCount(), before);
    EXPECT_EQ(hub->OnTrainingEndBattle.ListenerCount(), 0u);
}

TEST_F(AttackTest, AnimatedTemplatesFireFromTheirEventsOnly) {
    AbsPlayerController* u = Attacking(HERO::LISA, 4);
    AbsAttackPlayerController* attack = Attack(u);
    attack->hasAttackAnimation = true;
    // Cleared by hand so that the true seen after stepping comes from the update, not from the
    // set-up.
    attack->_isAttacking = false;
    app.StepFrames(6, kStep);
    EXPECT_TRUE(attack->_isAttacking);  // the attack look starts in a campaign stage
    // Taken as a baseline, so the later checks do not depend on how many shots came before.
    const int timed = ShotOf(u, 0)->volleys;
    app.StepFrames(6, kStep);
    EXPECT_EQ(ShotOf(u, 0)->volleys, timed);  // no timers
    attack->ShootByAnim(0);
    attack->ShootByAnimAllWave();
    EXPECT_EQ(ShotOf(u, 0)->volleys, timed + 2);
    u->AutoDie();
    // Called directly, so the result does not depend on the state machine still updating a dead
    // unit.
    attack->UpdateFrame();
    EXPECT_FALSE(attack->_isAttacking);  // a dead unit stops its attack look
}

}  // namespace
