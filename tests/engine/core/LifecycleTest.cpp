/*
 * Checks when behaviours and objects get their callbacks, from Awake at creation to OnDestroy, and
 * what order the update passes keep while objects come and go. Recorder components write lines
 * such as "A.Awake" to one static log; a test changes some state, steps the app and compares the
 * log with the exact list it expects. Small local behaviours stand in where a test must act or
 * fail inside a callback. Ref handles show whether an object is gone, since a raw pointer could
 * not be asked after its memory is taken back.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectWorld.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Template.h"
#include "support/HeadlessApp.h"
#include "support/LogCapture.h"

using namespace engine;
using testing_support::HeadlessTest;
using Strings = std::vector<std::string>;

namespace {

class LifecycleTest : public HeadlessTest {
  protected:
    void SetUp() override { Recorder::Reset(); }
};

TEST_F(LifecycleTest, AwakeAndEnableAtCreationStartBeforeFirstUpdate) {
    Recorder::logFixed = true;
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    // Both run inside AddComponent, before any frame. Start has to wait for the first step.
    EXPECT_EQ(Recorder::Log(), (Strings{"A.Awake", "A.OnEnable"}));

    // A frame as long as the fixed step gives one FixedUpdate, and Start comes before even that.
    app.Step(0.02f);  // exactly one fixed step
    EXPECT_EQ(Recorder::Log(),
              (Strings{"A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
    app.Step(0.02f);
    EXPECT_EQ(Recorder::Only("A.Start").size(), 1u);
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWakesAtFirstActivation) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    app.Step();
    EXPECT_TRUE(Recorder::Log().empty());

    go->SetActive(true);
    // SetActive itself runs the Awake that was held back, followed by OnEnable, without waiting
    // for a frame.
    EXPECT_EQ(Recorder::Log(), (Strings{"A.Awake", "A.OnEnable"}));
    app.Step();
    EXPECT_EQ(r->updates, 1);
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndReactivationReenables) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    parent->AddComponent<Recorder>();
    auto* rc = child->AddComponent<Recorder>();
    app.Step();
    Recorder::Log().clear();

    // The notice goes down the tree, parent first. The child's own flag is left alone; only
    // activeInHierarchy, which also depends on its ancestors, turns false.
    parent->SetActive(false);
    EXPECT_EQ(Recorder::Log(), (Strings{"P.OnDisable", "C.OnDisable"}));
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    app.Step();
    EXPECT_EQ(rc->updates, 1);  // only the frame before

    Recorder::Log().clear();
    parent->SetActive(true);
    app.Step();
    // No second Awake or Start.
    EXPECT_EQ(Recorder::Only("C."), (Strings{"C.OnEnable", "C.Update", "C.LateUpdate"}));

    // A child that is inactive itself stays so when its parent comes back.
    child->SetActive(false);
    parent->SetActive(false);
    Recorder::Log().clear();
    // C was switched off by its own flag, so turning the parent back on must not enable it.
    parent->SetActive(true);
    EXPECT_EQ(Recorder::Log(), (Strings{"P.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdates) {
    auto* r = GameObject::Create("A")->AddComponent<Recorder>();
    app.Step();
    r->SetEnabled(false);
    app.StepFrames(3);
    EXPECT_EQ(r->updates, 1);
    EXPECT_FALSE(r->isActiveAndEnabled());
    r->SetEnabled(true);
    app.Step();
    EXPECT_EQ(r->updates, 2);
    EXPECT_EQ(Recorder::Only("A.On"), (Strings{"A.OnEnable", "A.OnDisable", "A.OnEnable"}));
}

// Calls Destroy from inside an update pass and looks at once whether the target is still there.
// The target is cleared afterwards, so the call is made a single time.
class Destroyer : public Behaviour {
  public:
    GameObject* target = nullptr;
    bool targetStillThereAfterDestroy = false;

  protected:
    void Update() override {
        if (!target) return;
        Destroy(target);
        Ref<GameObject> ref = target;
        targetStillThereAfterDestroy = static_cast<bool>(ref);
        target = nullptr;
    }
};

// D is created last, so V and W have had their Update when D destroys V in the same pass. They
// still get LateUpdate, and W goes only because it is a child of V.
TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameChildrenIncluded) {
    GameObject* victim = GameObject::Create("V");
    GameObject* child = GameObject::Create("W", victim->transform());
    victim->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    auto* d = GameObject::Create("D")->AddComponent<Destroyer>();
    Ref<GameObject> victimRef = victim;
    Ref<GameObject> childRef = child;
    app.Step();
    Recorder::Log().clear();
    d->target = victim;

    app.Step();
    EXPECT_TRUE(d->targetStillThereAfterDestroy);
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRef);
    // The victims still had their frame, then every OnDisable before every OnDestroy.
    EXPECT_EQ(Recorder::Log(), (Strings{"V.Update", "W.Update", "V.LateUpdate", "W.LateUpdate", "V.OnDisable",
                                        "W.OnDisable", "V.OnDestroy", "W.OnDestroy"}));
    app.Step();
    // Still the 8 entries of the frame before: the destroyed behaviours get no further calls.
    EXPECT_EQ(Recorder::Log().size(), 8u);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForScaledTime) {
    GameObject* go = GameObject::Create("A");
    Ref<GameObject> ref = go;
    Object::Destroy(go, 0.5f);
    // 0.5 s is 30 frames of 1/60 s. Checking after 29 and after 31 keeps the test clear of
    // rounding at the exact frame.
    app.StepFrames(29);
    EXPECT_TRUE(ref);
    app.StepFrames(2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    Ref<Recorder> ref = r;
    // Destroyed before its first frame, the component gets neither Start nor Update: its log goes
    // from OnEnable straight to OnDisable.
    Destroy(r);
    EXPECT_TRUE(ref);
    app.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(go->IsAlive());
    EXPECT_EQ(Recorder::Log(), (Strings{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, TransformCannotBeDestroyedAlone) {
    testing_support::LogCapture logs;
    GameObject* go = GameObject::Create("A");
    Destroy(go->transform());
    app.Step();
    EXPECT_TRUE(go->IsAlive());
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Transform of 'A' cannot be destroyed"));
}

// Awake reads a field the template sets after adding the component.
class NeedsField : public Behaviour {
  public:
    int value = 0;
    int seenInAwake = -1;

  protected:
    // Keeps what the field held at that moment: -1 means Awake never ran, 0 that it ran before the
    // builder set the field, 7 that it ran after.
    void Awake() override { seenInAwake = value; }
};

TEST_F(LifecycleTest, TemplateBuildRunsAwakeAfterTheBuilderFinished) {
    // AddComponent would normally run Awake at once, and n->value is set three statements later.
    // Inside a template build Awake is held back until the builder returns, so it sees 7.
    Template::Register("Unit", [](GameObject& root) {
        auto* n = root.AddComponent<NeedsField>();
        GameObject* gun = GameObject::Create("Gun", root.transform());
        gun->AddComponent<Recorder>();
        n->value = 7;
    });
    GameObject* parent = GameObject::Create("Field");
    GameObject* a = Object::Instantiate("Unit", parent->transform(), Vector3(3, 4, 0));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetComponent<NeedsField>()->seenInAwake, 7);
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    EXPECT_EQ(a->transform()->position(), Vector3(3, 4, 0));
    EXPECT_EQ(a->templateName(), "Unit");

    // A copy of an object is built by its template again: a fresh tree.
    GameObject* b = Object::Instantiate(a);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    EXPECT_EQ(b->GetComponent<NeedsField>()->seenInAwake, 7);
    // Each copy has its own Gun, built by a second run of the builder rather than shared with the
    // first.
    EXPECT_NE(b->transform()->Find("Gun"), a->transform()->Find("Gun"));
    EXPECT_EQ(Recorder::Log(), (Strings{"Gun.Awake", "Gun.OnEnable", "Gun.Awake", "Gun.OnEnable"}));
    // Templates are registered through a static call, so the name is removed here rather than left
    // for later tests.
    Template::Unregister("Unit");
}

// Both failures return null and log an error instead of throwing, so a caller must check the
// result.
TEST_F(LifecycleTest, UnknownTemplateOrUntemplatedCopyIsAnError) {
    testing_support::LogCapture logs;
    EXPECT_EQ(Object::Instantiate("Nope"), nullptr);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "no template named 'Nope'"));
    GameObject* plain = GameObject::Create("Plain");
    EXPECT_EQ(Object::Instantiate(plain), nullptr);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "'Plain' was not built from a template"));
}

class UpdateOnly : public Behaviour {
  protected:
    void Update() override {}
};
class NoUpdates : public Behaviour {};
class InheritsUpdate : public UpdateOnly {};
// The override is private, so code outside the class cannot name it to find out whether it exists.
// The mask must then count it as present.
class HidesUpdate : public Behaviour {
  private:
    void Update() override {}
};

TEST_F(LifecycleTest, OnlyOverriddenPassesAreDispatched) {
    EXPECT_EQ(Behaviour::OverrideMask<NoUpdates>(), 0);
    EXPECT_EQ(Behaviour::OverrideMask<UpdateOnly>(), 1);
    EXPECT_EQ(Behaviour::OverrideMask<InheritsUpdate>(), 1);
    // An override the engine cannot see is dispatched rather than lost.
    EXPECT_TRUE(Behaviour::OverrideMask<HidesUpdate>() & 1);
    // Three bits, 1 + 2 + 4: Recorder overrides FixedUpdate, Update and LateUpdate.
    EXPECT_EQ(Behaviour::OverrideMask<Recorder>(), 7);

    GameObject* go = GameObject::Create("A");
    go->AddComponent<NoUpdates>();
    go->AddComponent<UpdateOnly>();
    app.Step();
    // Two behaviours are live, but only the one that overrides Update is listed for the pass.
    EXPECT_EQ(app.app().world().UpdateCount(), 1u);
}

class Orders : public Behaviour {
  public:
    // Set in the constructor, so the order is known before AddComponent enables the behaviour.
    explicit Orders(int order) { SetExecutionOrder(order); }

  protected:
    void FixedUpdate() override { Recorder::Log().push_back(name()); }
};

// Lower numbers run first whatever the order of creation. The two with order 0 tie and keep the
// order in which they were made.
TEST_F(LifecycleTest, ExecutionOrderSortsThePassesStably) {
    GameObject::Create("late")->AddComponent<Orders>(10);
    GameObject::Create("first")->AddComponent<Orders>(-5);
    GameObject::Create("second")->AddComponent<Orders>(0);
    GameObject::Create("third")->AddComponent<Orders>(0);
    app.Step(0.02f);
    EXPECT_EQ(Recorder::Log(), (Strings{"first", "second", "third", "late"}));
}

// Churn in the middle of a pass: a behaviour removed meanwhile is skipped,
// one added meanwhile waits for the next pass, and after many removals the
// survivors still run in enable order.
class Churner : public Behaviour {
  public:
    std::vector<GameObject*>* victims = nullptr;

  protected:
    void Update() override {
        Recorder::Log().push_back(name());
        if (!victims) return;
        // Immediate on purpose: the victims vanish while the pass that lists them is still
        // running.
        for (GameObject* v : *victims) DestroyImmediate(v);
        GameObject::Create("new")->AddComponent<Churner>();
        // Cleared so the churn happens once; the pointers in the vector are dead after the loop
        // above.
        victims = nullptr;
    }
};

// u2 runs third and removes u0, u3, u5, u6 and u7. Of those after it only u4 is left to run in
// this pass, and "new" first appears in the next one, behind the survivors.
TEST_F(LifecycleTest, ChurnDuringAPassKeepsThePassAndTheEnableOrder) {
    std::vector<GameObject*> all;
    for (int i = 0; i < 8; ++i) {
        all.push_back(GameObject::Create("u" + std::to_string(i)));
        all.back()->AddComponent<Churner>();
    }
    std::vector<GameObject*> victims = {all[0], all[3], all[5], all[6], all[7]};
    all[2]->GetComponent<Churner>()->victims = &victims;  // u0 already ran
    app.Step();
    EXPECT_EQ(Recorder::Log(), (Strings{"u0", "u1", "u2", "u4"}));
    Recorder::Reset();
    app.Step();
    EXPECT_EQ(Recorder::Log(), (Strings{"u1", "u2", "u4", "new"}));
    // Disabling and enabling again moves a behaviour to the end of its order.
    all[1]->SetActive(false);
    all[1]->SetActive(true);
    Recorder::Reset();
    app.Step();
    EXPECT_EQ(Recorder::Log(), (Strings{"u2", "u4", "new", "u1"}));
    EXPECT_EQ(app.app().world().UpdateCount(), 4u);
}

class Thrower : public Behaviour {
  protected:
    void Update() override { throw std::runtime_error("boom"); }
};

// Bad is created first, so its exception comes before Good's turn in the same pass. Good must
// still be updated.
TEST_F(LifecycleTest, AnExceptionInOneBehaviourIsLoggedAndTheFrameGoesOn) {
    testing_support::LogCapture logs;
    GameObject::Create("Bad")->AddComponent<Thrower>();
    auto* r = GameObject::Create("Good")->AddComponent<Recorder>();
    app.Step();
    EXPECT_EQ(r->updates, 1);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Exception in Bad.Update: boom"));
}

// Adding a component derived from Transform swaps out the plain one at once, without a step.
// Parent, children and local position carry over, while refs to the old transform read null, so
// code must not keep a raw pointer across the swap.
TEST_F(LifecycleTest, DerivedTransformReplacesTheTransformInPlace) {
    class Rect : public Transform {};
    GameObject* parent = GameObject::Create("P");
    GameObject* go = GameObject::Create("A", parent->transform());
    GameObject::Create("B", parent->transform());
    GameObject* kid = GameObject::Create("K", go->transform());
    go->transform()->SetLocalPosition({1, 2, 3});
    Ref<Transform> old = go->transform();

    auto* rect = go->AddComponent<Rect>();
    EXPECT_EQ(go->transform(), rect);
    EXPECT_FALSE(old);
    EXPECT_EQ(rect->localPosition(), Vector3(1, 2, 3));
    // B is the second child, so index 0 shows that the new transform took the old slot instead of
    // being appended.
    EXPECT_EQ(parent->transform()->GetChild(0), rect);
    EXPECT_EQ(kid->transform()->parent(), rect);
    EXPECT_EQ(go->GetComponent<Transform>(), rect);
}

TEST_F(LifecycleTest, RefReadsNullOnceDestroyed) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    Ref<GameObject> objRef = go;
    Ref<Recorder> compRef = r;
    Ref<Behaviour> baseRef = compRef;  // converts to a base
    Ref<Recorder> empty;
    EXPECT_TRUE(objRef && compRef && baseRef);
    EXPECT_TRUE(baseRef == compRef);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_FALSE(compRef == nullptr);

    // Unlike Destroy, this runs OnDisable and OnDestroy before it returns, so the refs read null
    // without a step.
    Object::DestroyImmediate(go);
    EXPECT_EQ(objRef.get(), nullptr);
    EXPECT_TRUE(compRef == nullptr);
    EXPECT_FALSE(baseRef);
    EXPECT_TRUE(compRef == empty);  // gone compares equal to none
    EXPECT_EQ(Recorder::Log(), (Strings{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
    app.Step();  // memory reclaimed; the refs still read null
    EXPECT_FALSE(objRef);
}

// A notice is sent on a change of state, so repeating SetPaused(true) or Quit adds nothing. Off is
// inactive and gets none of them.
TEST_F(LifecycleTest, ApplicationNoticesReachActiveBehavioursOnChange) {
    GameObject::Create("A")->AddComponent<Recorder>();
    GameObject* off = GameObject::Create("Off");
    off->AddComponent<Recorder>();
    off->SetActive(false);
    Recorder::Log().clear();

    Application::SetPaused(true);
    Application::SetPaused(true);  // no change, no notice
    Application::SetPaused(false);
    Application::SetFocus(false);
    Application::Quit();
    Application::Quit();
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_EQ(Recorder::Log(), (Strings{"A.Pause(true)", "A.Pause(false)", "A.Focus(false)", "A.Quit"}));
}

}  // namespace
