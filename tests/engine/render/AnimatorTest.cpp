/*
 * Checks how Animator plays states, follows transitions and fires clip events, and how the simpler
 * Animation component plays clips by name. UnitController builds the state graph that the fixture
 * gives to an Animator on "Hero", and a handler collects the integer argument of each "Shoot"
 * event. The tests start a state with Play or by setting parameters, then step a headless app by
 * fixed frame lengths. What has fired or changed by then follows from the clip times passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "support/HeadlessApp.h"
#include "support/LogCapture.h"

using namespace engine;
using testing_support::HeadlessTest;
using testing_support::LogCapture;

namespace {

// A unit's animation set: "Idle" loops (1 s), "Shoot" runs once (0.6 s)
// with a shot at 0.25 s, triggered by "Fire" or held by the bool "Shoot".
std::shared_ptr<AnimatorController> UnitController() {
    auto c = std::make_shared<AnimatorController>("Unit");
    // The tests find the animator in this state at the start and after re-enabling; it is the
    // first one added, and no other call here names a default.
    c->AddState("Idle", 1.0f, true);
    auto shoot = std::make_shared<AnimationClip>("Shoot", 0.6f);
    shoot->AddEvent(AnimationEvent(0.25f, "Shoot", 7));
    c->AddState("Shoot", shoot);
    c->AddParameter("Fire", AnimatorController::ParameterType::Trigger);
    c->AddParameter("Shoot", AnimatorController::ParameterType::Bool);
    c->AddAnyStateTransition("Shoot").When("Fire");
    c->AddTransition("Idle", "Shoot").When("Shoot");
    // Both conditions must hold. The exit time counts in clip lengths, so 1.0 means the full 0.6
    // s, and the bool must be off by then.
    c->AddTransition("Shoot", "Idle").ExitTime(1.0f).When("Shoot", AnimatorController::ConditionMode::IfNot);
    return c;
}

class AnimatorTest : public HeadlessTest {
  protected:
    void SetUp() override {
        go = GameObject::Create("Hero");
        anim = go->AddComponent<Animator>();
        anim->SetController(UnitController());
        // The second argument is the handler's owner: once that object is destroyed, the handler
        // is skipped.
        anim->AddEventHandler("Shoot", anim,
                              [this](const AnimationEvent& e) { shots.push_back(e.intParameter); });
    }
    GameObject* go = nullptr;
    Animator* anim = nullptr;
    std::vector<int> shots;
};

TEST_F(AnimatorTest, EventFiresInTheFrameItsClipTimeIsPassedWithItsArgument) {
    EXPECT_EQ(anim->currentStateName(), "Idle");
    anim->Play("Shoot", 0, 0.0f);
    app.StepFrames(2, 0.1f);  // clip time 0.2
    EXPECT_TRUE(shots.empty());
    app.Step(0.1f);  // 0.3: passes 0.25
    EXPECT_EQ(shots, std::vector<int>{7});
    app.StepFrames(3, 0.1f);  // 0.6: the end, nothing more
    EXPECT_EQ(shots.size(), 1u);
    // Normalized time is a share of the clip's length, so the end of this 0.6 s clip reads 1.0.
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, PlayFromZeroRestartsAndKeepTimeContinues) {
    anim->Play("Shoot", 0, 0.0f);
    app.StepFrames(3, 0.1f);
    ASSERT_EQ(shots.size(), 1u);
    anim->Play("Shoot");  // already there: carries on
    app.Step(0.1f);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().time, 0.4f, 1e-5);
    anim->Play("Shoot", 0, 0.0f);  // from the start again: the shot comes again
    app.StepFrames(3, 0.1f);
    EXPECT_EQ(shots.size(), 2u);
}

TEST_F(AnimatorTest, TriggersAndBoolsDriveTransitions) {
    anim->SetTrigger("Fire");
    app.Step(0.1f);
    EXPECT_EQ(anim->currentStateName(), "Shoot");
    EXPECT_FALSE(anim->GetBool("Fire")) << "the transition used the trigger up";
    // Shoot -> Idle once its clip has run out and Shoot is off.
    app.StepFrames(6, 0.1f);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    anim->SetBool("Shoot", true);
    app.Step(0.1f);
    EXPECT_EQ(anim->currentStateName(), "Shoot");
    // Ten frames last 1.0 s, well past the 0.6 s clip, so the exit time is met and the bool alone
    // keeps the state.
    app.StepFrames(10, 0.1f);
    EXPECT_EQ(anim->currentStateName(), "Shoot") << "held while the bool stays on";
}

TEST_F(AnimatorTest, EventAtTimeZeroFiresOnEntryAndLoopingClipsFireEveryLoop) {
    auto c = std::make_shared<AnimatorController>();
    auto walk = std::make_shared<AnimationClip>("Walk", 0.5f, true);
    walk->AddEvent(AnimationEvent(0.0f, "Step", 0));
    walk->AddEvent(AnimationEvent(0.3f, "Step", 1));
    c->AddState("Walk", walk);
    std::vector<int> steps;
    anim->SetController(c);
    // A null owner ties the handler to no object. It writes to a local vector, so no frame may be
    // stepped once the test body has ended.
    anim->AddEventHandler("Step", nullptr, [&](const AnimationEvent& e) { steps.push_back(e.intParameter); });
    app.Step(0.1f);  // entered: 0 fires
    EXPECT_EQ(steps, (std::vector<int>{0}));
    app.StepFrames(9, 0.1f);  // to 1.0 s: 0.3, 0.5(=0), 0.8, 1.0(=0)
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 0, 1, 0}));
    steps.clear();
    // Runs from 1.0 s to 2.0 s and passes 1.3, 1.5, 1.8 and 2.0. The start event at 1.0 fired in
    // the frame before and must not come twice.
    app.Step(1.0f);  // one long frame crosses two loops, in order
    EXPECT_EQ(steps, (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(AnimatorTest, RuntimeEventsReachOnlyThisAnimatorAndCarryTheirObject) {
    GameObject* other = GameObject::Create("Other");
    auto* otherAnim = other->AddComponent<Animator>();
    otherAnim->SetController(anim->runtimeAnimatorController());  // shared controller and clips
    int otherShows = 0;
    otherAnim->AddEventHandler("ShowFx", otherAnim, [&](const AnimationEvent&) { ++otherShows; });

    GameObject* fx = GameObject::Create("Fx");
    std::vector<GameObject*> shown;
    // The event carries its object as a general reference, so the handler casts it back to compare
    // it with fx.
    anim->AddEventHandler("ShowFx", anim, [&](const AnimationEvent& e) {
        shown.push_back(dynamic_cast<GameObject*>(e.objectReferenceParameter.get()));
    });
    AnimationEvent show(0.1f, "ShowFx");
    show.objectReferenceParameter = fx;
    // The result is the number of clips the event was added to, with 0 for an unknown name.
    EXPECT_EQ(anim->AddEvent("shoot", show), 1) << "clip names match ignoring case";
    EXPECT_EQ(anim->AddEvent("Missing", show), 0);

    anim->Play("Shoot", 0, 0.0f);
    otherAnim->Play("Shoot", 0, 0.0f);
    app.StepFrames(2, 0.1f);
    EXPECT_EQ(shown, std::vector<GameObject*>{fx});
    // The other animator passes 0.1 s in the same clip too, so an event stored in the shared clip
    // would have reached its handler.
    EXPECT_EQ(otherShows, 0);
    EXPECT_TRUE(anim->runtimeAnimatorController()->FindState("Shoot")->clip->events().size() == 1u)
        << "the shared clip is untouched";
}

TEST_F(AnimatorTest, HandlersOfDestroyedOwnersAreSkippedAndMissingOnesWarnOnce) {
    GameObject* receiver = GameObject::Create("Receiver");
    int calls = 0;
    anim->AddEventHandler("Shoot", receiver, [&](const AnimationEvent&) { ++calls; });
    Object::DestroyImmediate(receiver);
    anim->Play("Shoot", 0, 0.0f);
    app.StepFrames(3, 0.1f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(shots.size(), 1u) << "the live handler still runs";

    LogCapture log;
    // A newly built controller has its own clips, so the event without a handler stays out of the
    // one set up by the fixture.
    auto c = UnitController();
    c->FindState("Shoot")->clip->AddEvent(AnimationEvent(0.1f, "Nobody"));
    anim->SetController(c);
    for (int i = 0; i < 2; ++i) {
        anim->Play("Shoot", 0, 0.0f);
        app.StepFrames(3, 0.1f);
    }
    // Both rounds pass the event at 0.1 s, but the missing handler is reported once.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("'Nobody'"));
}

TEST_F(AnimatorTest, UnknownNamesWarnUnlessWarningsAreOffAndChangeNothing) {
    {
        // The inner scope ends this capture before the quiet one below begins.
        LogCapture log;
        anim->Play("Fly");
        anim->SetBool("Fly", true);
        anim->SetBool("Fire", true);  // a trigger, not a bool
        EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    }
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_FALSE(anim->GetBool("Fire"));
    LogCapture quiet;
    anim->SetLogWarnings(false);
    anim->Play("Fly");
    anim->SetTrigger("Nope");
    EXPECT_TRUE(quiet.Messages().empty());
}

TEST_F(AnimatorTest, ReenablingReturnsToTheDefaultState) {
    anim->Play("Shoot", 0, 0.0f);
    anim->SetBool("Shoot", true);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    // The parameters are reset along with the state; a bool left on would lead from Idle straight
    // back to Shoot.
    EXPECT_FALSE(anim->GetBool("Shoot"));
}

TEST_F(AnimatorTest, TimeScaleStopsTheAnimatorUnlessItRunsOnUnscaledTime) {
    anim->Play("Shoot", 0, 0.0f);
    Time::SetTimeScale(0.0f);
    app.StepFrames(5, 0.1f);
    EXPECT_TRUE(shots.empty());
    // Unscaled time ignores the scale of 0, so three frames bring the clip to 0.3 s, past the shot
    // at 0.25 s.
    anim->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
    app.StepFrames(3, 0.1f);
    EXPECT_EQ(shots.size(), 1u);
    // The time scale is static, so it is put back before the test ends.
    Time::SetTimeScale(1.0f);
}

TEST(LegacyAnimationTest, StatesExposeTimeAndAClipThatEndsStopsTheFrameAfter) {
    testing_support::HeadlessApp app;
    auto* a = GameObject::Create("Fx")->AddComponent<Animation>();
    a->AddClip(std::make_shared<AnimationClip>("Burst", 0.5f));
    a->AddClip(std::make_shared<AnimationClip>("Spin", 1.0f, true));
    ASSERT_TRUE(a->Play("Burst"));
    app.StepFrames(15, 1.0f / 30.0f);  // frame 15 at 30 fps: 0.5 s
    ASSERT_NE(a->GetState("Burst"), nullptr);
    EXPECT_NEAR(a->GetState("Burst")->time, 0.5f, 1e-4);
    EXPECT_TRUE(a->IsPlaying("Burst"));
    // The frame that reaches the end still counts as playing; the clip stops in the next one.
    app.Step(1.0f / 30.0f);
    EXPECT_FALSE(a->IsPlaying("Burst"));
    EXPECT_FALSE(a->isPlaying());

    a->Play("Spin");
    app.StepFrames(45, 1.0f / 30.0f);
    EXPECT_TRUE(a->IsPlaying("Spin"));
    // The time of a looping clip is not wrapped: 45 frames at 30 fps read 1.5 s on a clip of 1 s.
    EXPECT_NEAR(a->GetState("Spin")->time, 1.5f, 1e-4);
    LogCapture log;
    EXPECT_FALSE(a->Play("Nope"));
    EXPECT_TRUE(a->IsPlaying("Spin"));
    EXPECT_TRUE(log.Contains("Nope"));
}

}  // namespace
