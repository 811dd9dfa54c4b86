/*
 * Drives the player and enemy state machines with recording actions and hand-set decisions, and
 * checks which state they end in and in what order actions start, act and end. Each fixture builds
 * a controller, calls Init to create decisions, actions and states, then StartState to enter the
 * first state. Tests flip switches, call UpdateState and compare the shared journal with the
 * expected order. The two layers mark "stay here" differently: the player machine with null, the
 * enemy machine with a real state object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "game/battle/fsm/enemy/AbsEnemyAction.h"
#include "game/battle/fsm/enemy/AbsEnemyDecision.h"
#include "game/battle/fsm/enemy/AbsEnemyState.h"
#include "game/battle/fsm/enemy/AbsEnemyStateController.h"
#include "game/battle/fsm/player/AbsPlayerAction.h"
#include "game/battle/fsm/player/AbsPlayerDecision.h"
#include "game/battle/fsm/player/AbsPlayerState.h"
#include "game/battle/fsm/player/AbsPlayerStateController.h"
#include "support/HeadlessApp.h"

namespace {

using namespace Tolvane::FSM::Player;

// Shared by both fixtures, so each SetUp clears it before the controller starts. After SetUp it
// already holds the first state's start entry.
std::vector<std::string> journal;

class NamedAction : public AbsPlayerAction {
  public:
    std::string name;
    void StartAction(StateControllerFsm*) override { journal.push_back("start " + name); }
    void EndAction(StateControllerFsm*) override { journal.push_back("end " + name); }
    void Act(StateControllerFsm*) override { journal.push_back("act " + name); }
};

class Switch : public AbsPlayerDecision {
  public:
    bool on = false;
    bool Decide(StateControllerFsm*) override { return on; }
};

// Holds its action and transitions until the state's Init loads them through the two overrides, so
// both fields must be filled before that Init.
class WiredState : public AbsPlayerState {
  public:
    NamedAction* action = nullptr;
    std::vector<TransitionFsm> wiring;
    void InitAction() override { actions = {action}; }
    void InitTransition() override { transitions = wiring; }
};

// Three states A, B, C; A leads to B by one switch and to C by another.
class TestController : public AbsPlayerStateController {
  public:
    Switch* toB = nullptr;
    Switch* toC = nullptr;
    Switch* back = nullptr;
    WiredState *a = nullptr, *b = nullptr, *c = nullptr;
    // InitState copies these pointers into the transitions, so the decisions must exist before it
    // runs; otherwise the states would be wired to null.
    void InitDecision() override {
        toB = gameObject()->AddComponent<Switch>();
        toC = gameObject()->AddComponent<Switch>();
        back = gameObject()->AddComponent<Switch>();
    }
    // Left empty because each state gets its own named action in InitState.
    void InitAction() override {}
    void InitState() override {
        auto make = [this](const char* name) {
            auto* s = gameObject()->AddComponent<WiredState>();
            s->action = gameObject()->AddComponent<NamedAction>();
            s->action->name = name;
            s->action->Init(this);
            return s;
        };
        // All three states are made before any wiring, since A points to B and C while both of
        // those point back to A.
        a = make("A");
        b = make("B");
        c = make("C");
        // Each entry is a decision, the state for true and the state for false. The null false
        // side equals this controller's remainState, so a false decision changes nothing. The
        // entry order decides the switching order.
        a->wiring = {{toB, b, nullptr}, {toC, c, nullptr}};
        b->wiring = {{back, a, nullptr}};
        c->wiring = {{back, a, nullptr}};
        for (WiredState* s : {a, b, c}) s->Init(this);
        appearState = a;
    }
};

class FsmTest : public testing_support::HeadlessTest {
  protected:
    void SetUp() override {
        journal.clear();
        fsm = engine::GameObject::Create("Unit")->AddComponent<TestController>();
        // Init must come first: it sets appearState, which StartState then enters.
        fsm->Init();
        fsm->StartState();
    }
    TestController* fsm = nullptr;
};

TEST_F(FsmTest, StepsActThenFollowTheFirstTrueTransition) {
    EXPECT_TRUE(fsm->isInit);
    EXPECT_EQ(fsm->remainState, nullptr);
    fsm->UpdateState();  // both switches off: the false sides are empty and ignored
    EXPECT_EQ(fsm->currentState, fsm->a);
    fsm->toB->on = true;
    fsm->UpdateState();
    EXPECT_EQ(fsm->currentState, fsm->b);
    // One "act A" per update: the second update still acts in A before it switches, and B does not
    // act until the next update.
    EXPECT_EQ(journal, (std::vector<std::string>{"start A", "act A", "act A", "end A", "start B"}));
    EXPECT_TRUE(fsm->b->isStartState);
    EXPECT_FALSE(fsm->a->isStartState);
}

TEST_F(FsmTest, TwoTrueTransitionsSwitchTwiceInArrayOrder) {
    fsm->toB->on = fsm->toC->on = true;
    // Drops the "start A" entry from SetUp, so the journal shows this one update alone.
    journal.clear();
    fsm->UpdateState();
    // The check runs over A's transitions to the end: through B into C.
    EXPECT_EQ(fsm->currentState, fsm->c);
    // B is started and ended without ever acting, because the running check belongs to A and does
    // not stop at its first true decision.
    EXPECT_EQ(journal, (std::vector<std::string>{"act A", "end A", "start B", "end B", "start C"}));
}

TEST_F(FsmTest, ATransitionToTheCurrentStateRestartsIt) {
    journal.clear();
    // The controller does not skip a switch to the state it is already in; the action is ended and
    // started anew.
    fsm->TransitionToState(fsm->a);
    EXPECT_EQ(journal, (std::vector<std::string>{"end A", "start A"}));
    fsm->TransitionToState(nullptr);  // equals the empty marker: nothing
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(FsmTest, StartingAgainEndsTheStateThePreviousLifeEndedIn) {
    fsm->toC->on = true;
    fsm->UpdateState();
    journal.clear();
    // toC is still on, yet the unit stays in A: StartState enters the first state without checking
    // transitions.
    fsm->StartState();  // a pooled unit spawned again
    EXPECT_EQ(fsm->currentState, fsm->a);
    EXPECT_EQ(journal, (std::vector<std::string>{"end C", "start A"}));
    EXPECT_FALSE(fsm->c->isStartState);
}

// The enemy layer with recording actions and switchable decisions in its slots.
class EnemyAction : public Tolvane::FSM::Enemy::AbsEnemyAction {
  public:
    std::string name;
    // Act is not recorded here, unlike in NamedAction, so enemy updates without a switch leave the
    // journal unchanged.
    void StartAction(StateControllerFsm*) override { journal.push_back("start " + name); }
    void EndAction(StateControllerFsm*) override { journal.push_back("end " + name); }
};

class EnemySwitch : public AbsEnemyDecision {
  public:
    bool on = false;
    bool Decide(StateControllerFsm*) override { return on; }
};

class TestEnemyController : public AbsEnemyStateController {
  public:
    // Fills a base-class slot by reference and returns the concrete type, so that a test can flip
    // the decision later.
    EnemySwitch* Switch(AbsEnemyDecision*& slot) {
        auto* d = gameObject()->AddComponent<EnemySwitch>();
        slot = d;
        d->Init(this);
        return d;
    }
    void Action(Tolvane::FSM::Enemy::AbsEnemyAction*& slot, const char* name) {
        auto* a = gameObject()->AddComponent<EnemyAction>();
        a->name = name;
        slot = a;
        a->Init(this);
    }
    void SetIdleDecision() override { idle = Switch(idleDecision); }
    void SetDieDecision() override { dead = Switch(dieDecision); }
    // On from the start and never turned off, so the tests control movement out of this state
    // through idle and dead alone.
    void SetMovingDecision() override { Switch(movingDecision)->on = true; }
    // Adds nothing to the attack slot, here and in SetAttackAction; the first enemy test expects
    // attackState to stay null.
    void SetAttackDecision() override {}
    void SetIdleAction() override { Action(idleAction, "idle"); }
    void SetDieAction() override { Action(dieAction, "die"); }
    void SetMovingAction() override { Action(movingAction, "moving"); }
    void SetAttackAction() override {}
    EnemySwitch* idle = nullptr;
    EnemySwitch* dead = nullptr;
};

class EnemyFsmTest : public testing_support::HeadlessTest {
  protected:
    void SetUp() override {
        journal.clear();
        fsm = engine::GameObject::Create("Enemy")->AddComponent<TestEnemyController>();
        fsm->Init();
        fsm->StartState();
    }
    TestEnemyController* fsm = nullptr;
};

TEST_F(EnemyFsmTest, StartsMovingAndTakesOnlyTrueTransitions) {
    EXPECT_EQ(fsm->currentState, fsm->movingState);
    // Here the marker is a real object, so passing it to TransitionToState must be recognised and
    // ignored, without an end or start entry.
    EXPECT_NE(fsm->remainState, nullptr);
    EXPECT_EQ(fsm->attackState, nullptr);  // no enemy attacks through its state machine
    fsm->UpdateState();
    EXPECT_EQ(fsm->currentState, fsm->movingState);
    fsm->TransitionToState(fsm->remainState);  // the marker means stay
    EXPECT_EQ(journal, (std::vector<std::string>{"start moving"}));
    fsm->idle->on = true;
    fsm->UpdateState();
    EXPECT_EQ(fsm->currentState, fsm->idleState);
}

TEST_F(EnemyFsmTest, IdleAndDeadAtOnceWhileMovingPassThroughIdleIntoDeath) {
    fsm->idle->on = fsm->dead->on = true;
    fsm->UpdateState();
    EXPECT_EQ(fsm->currentState, fsm->dieState);
    // The moving state checks idle before death and carries on after the first switch, so idle is
    // entered and left within a single update.
    EXPECT_EQ(journal, (std::vector<std::string>{"start moving", "end moving", "start idle", "end idle",
                                                 "start die"}));
    fsm->UpdateState();  // the die state has no way out
    EXPECT_EQ(fsm->currentState, fsm->dieState);
    journal.clear();
    // Both switches are still on, but restarting only ends the old state and enters moving; they
    // would take effect at the next update.
    fsm->StartState();  // spawned again from the pool
    EXPECT_EQ(journal, (std::vector<std::string>{"end die", "start moving"}));
}

}  // namespace
