/*
 * Runs tweens frame by frame with chosen time steps and checks values, callbacks and lifetimes. A
 * test creates a tween, chains its options before the first step, advances the app, and compares
 * the value with what duration, ease and loops give for the elapsed time. Tweens live in the
 * engine, and the handles kept by the tests turn inactive once a tween has completed with
 * auto-kill on, was killed or lost its target. Default ease and time scale are global, so tests
 * that change them set them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "support/HeadlessApp.h"

using namespace engine;
using testing_support::HeadlessTest;

namespace {

class TweenTest : public HeadlessTest {
  protected:
    // Both the start value and the output of tweens made by Value: they read and write this same
    // field.
    float x = 0.0f;
    // A plain float tween of x from its current value to `to`.
    Tween Value(float to, float duration) {
        // The lambdas capture the fixture, so such a tween must not be stepped after the fixture
        // is gone.
        return Tweens::To([this] { return x; }, [this](float v) { x = v; }, to, duration);
    }
    // With the default step, ten calls make one second.
    void Steps(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) app.Step(dt);
    }
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndSettable) {
    EXPECT_EQ(Tweens::defaultEase(), Ease::OutQuad);
    Value(10.0f, 1.0f);
    Steps(5);
    // OutQuad half way is 1 - 0.5 * 0.5 = 0.75, so 10 gives 7.5.
    EXPECT_NEAR(x, 7.5f, 1e-4f);

    Tweens::SetDefaultEase(Ease::Linear);
    float y = 0.0f;
    Tweens::To([&] { return y; }, [&](float v) { y = v; }, 10.0f, 1.0f);
    // Set back before any step has run, yet y still moves linearly: the default ease is taken when
    // a tween is created, not when it plays.
    Tweens::SetDefaultEase(Ease::OutQuad);
    Steps(5);
    EXPECT_NEAR(y, 5.0f, 1e-4f);
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValue) {
    int started = 0;
    Value(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++started; });
    // 0.4 s is still inside the 0.5 s delay, so nothing is written yet.
    Steps(4);
    EXPECT_EQ(x, 0.0f);
    x = 2.0f;  // changed during the delay: the tween starts from here
    Steps(1);
    EXPECT_EQ(started, 1);
    Steps(5);
    // Half way from 2 to 10: 2 + 8 * 0.5 = 6. Had the start been read at creation, this would be
    // 5.
    EXPECT_NEAR(x, 6.0f, 1e-4f);
    Steps(10);
    EXPECT_NEAR(x, 10.0f, 1e-6f);
    EXPECT_EQ(started, 1);
}

struct LoopCase {
    LoopType type;
    int steps;  // of 0.1 s
    float expected;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PositionWithinLoops) {
    const LoopCase c = GetParam();
    Value(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, c.type);
    Steps(c.steps);
    EXPECT_NEAR(x, c.expected, 1e-3f);
}

// 13 steps are 1.3 s, 0.3 into the second loop: Restart gives 3, Yoyo runs back to 10 - 3 = 7,
// Incremental adds the finished loop's 10 and gives 13. At 23 steps Yoyo is going forward again.
// 40 steps lie past the end at 3 s, where the last value holds; the third Yoyo pass goes forward
// and so ends at 10.
INSTANTIATE_TEST_SUITE_P(
    RestartYoyoIncremental, TweenLoops,
    ::testing::Values(LoopCase{LoopType::Restart, 13, 3.0f}, LoopCase{LoopType::Yoyo, 13, 7.0f},
                      LoopCase{LoopType::Yoyo, 23, 3.0f}, LoopCase{LoopType::Incremental, 13, 13.0f},
                      LoopCase{LoopType::Restart, 40, 10.0f}, LoopCase{LoopType::Yoyo, 40, 10.0f},
                      LoopCase{LoopType::Incremental, 40, 30.0f}));

TEST_F(TweenTest, LoopCallbacksAndCompletion) {
    int steps = 0, completes = 0, kills = 0;
    Tween t = Value(1.0f, 0.5f)
                  .SetLoops(3)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete([&] { ++completes; })
                  .OnKill([&] { ++kills; });
    // 1.4 s: two loops of 0.5 s are over and the third is running. Two more steps pass the end at
    // 1.5 s without having to land on it.
    Steps(14);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 0);
    Steps(2);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    // Tweens are killed automatically on completion unless told otherwise, so OnKill runs too and
    // the handle goes inactive.
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompletedAtTheLoopEnd) {
    int completes = 0;
    Tween t = Value(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++completes; });
    Steps(55);
    EXPECT_TRUE(t.IsPlaying());
    // 5.5 s is half way through the sixth loop.
    EXPECT_NEAR(x, 5.0f, 1e-3f);
    // An endless tween has no final end, so Complete jumps to the end of the current loop, runs
    // OnComplete once and ends the tween.
    t.Complete();
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, TimeScaleZeroHoldsScaledTweensOnly) {
    float unscaled = 0.0f;
    Value(10.0f, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time, so it advances while the time scale is 0.
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Steps(5);
    EXPECT_EQ(x, 0.0f);
    EXPECT_NEAR(unscaled, 5.0f, 1e-4f);
    Time::SetTimeScale(0.5f);
    Steps(2);
    // Two frames of 0.1 s at half scale are 0.1 s of scaled time, a tenth of the way to 10.
    EXPECT_NEAR(x, 1.0f, 1e-4f);
    // The scale is global and would slow whatever runs next.
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, AutoKillOffKeepsACompletedTweenForRestart) {
    // With auto-kill off, completion leaves the tween and its handle alive, holding the end value,
    // so it can be played again.
    Tween t = Value(4.0f, 0.2f).SetEase(Ease::Linear).SetAutoKill(false);
    Steps(3);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(x, 4.0f);
    t.Restart();
    // Restart writes the start value at once, without waiting for a frame.
    EXPECT_EQ(x, 0.0f);
    Steps(1);
    EXPECT_NEAR(x, 2.0f, 1e-4f);
}

TEST_F(TweenTest, KillByTargetObjectOrId) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    int completes = 0;
    Tweens::LocalMoveX(a->transform(), 5.0f, 1.0f).OnComplete([&] { ++completes; });
    Tweens::Scale(a->transform(), 2.0f, 1.0f);
    Tween onB = Tweens::LocalMoveY(b->transform(), 5.0f, 1.0f);
    Tween byId = Value(1.0f, 1.0f).SetId("counter");
    Steps(1);

    EXPECT_TRUE(Tweens::IsTweening(a->transform()));
    // Two tweens act on this transform, the move and the scale. Without the complete flag they
    // stop where they are, and OnComplete isn't run.
    EXPECT_EQ(Tweens::Kill(a->transform()), 2);
    EXPECT_FALSE(Tweens::IsTweening(a->transform()));
    EXPECT_EQ(completes, 0);
    // Killing by the object takes the tweens of its transform; complete jumps to the end first.
    EXPECT_EQ(Tweens::Kill(b, /*complete=*/true), 1);
    EXPECT_FALSE(onB.IsActive());
    EXPECT_EQ(b->transform()->localPosition().y, 5.0f);
    // An id that matches nothing kills nothing and returns 0.
    EXPECT_EQ(Tweens::KillById("other"), 0);
    EXPECT_EQ(Tweens::KillById("counter"), 1);
    EXPECT_FALSE(byId.IsActive());
    // A killed tween leaves its last value in place; the steps below must not move it.
    const float frozen = a->transform()->localPosition().x;
    Steps(3);
    EXPECT_EQ(a->transform()->localPosition().x, frozen);
}

TEST_F(TweenTest, PauseByTarget) {
    GameObject* a = GameObject::Create("A");
    Tweens::LocalMoveX(a->transform(), 10.0f, 1.0f).SetEase(Ease::Linear);
    Steps(2);
    EXPECT_EQ(Tweens::Pause(a->transform()), 1);
    Steps(3);
    // Two steps before the pause moved it to 2; the three paused steps add nothing.
    EXPECT_NEAR(a->transform()->localPosition().x, 2.0f, 1e-4f);
    Tweens::Play(a->transform());
    Steps(3);
    // Play resumes from the paused time: 2 + 3 steps out of 10 give 5.
    EXPECT_NEAR(a->transform()->localPosition().x, 5.0f, 1e-4f);
}

TEST_F(TweenTest, DestroyedTargetStopsQuietly) {
    GameObject* go = GameObject::Create("Unit");
    int calls = 0;
    Tween t = Tweens::LocalMove(go->transform(), {5, 5, 0}, 1.0f)
                  .OnUpdate([&] { ++calls; })
                  .OnComplete([&] { ++calls; })
                  .OnKill([&] { ++calls; });
    Steps(1);
    Destroy(go);  // at the end of the next frame
    Steps(1);
    // Counted only after the frame that removes the object, since updates before that are allowed.
    // From here on no update, complete or kill callback may run, even past the tween's 1 s.
    const int before = calls;
    Steps(12);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceTimingAppendJoinIntervalInsert) {
    GameObject* go = GameObject::Create("S");
    Transform* t = go->transform();
    std::vector<std::string> log;
    Sequence s = Tweens::MakeSequence();
    s.Append(Tweens::LocalMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(t, 2.0f, 1.0f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .Append(Tweens::LocalMoveY(t, 5.0f, 1.0f).SetEase(Ease::Linear).OnStart([&] {
            log.push_back("y start");
        }))
        .InsertCallback(2.0f, [&] { log.push_back("at 2"); })
        .OnComplete([&] { log.push_back("done"); });
    // 1 s of move, 0.5 s of interval and 1 s of move. The joined scale runs beside the first move,
    // and the callback at 2.0 falls inside the last one, so neither adds length.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    // Quarter-second frames keep the times exact.
    Steps(2, 0.25f);
    // At 0.5 s both joined tweens are half way: x from 0 to 10, scale from 1 to 2.
    EXPECT_NEAR(t->localPosition().x, 5.0f, 1e-4f);
    EXPECT_NEAR(t->localScale().x, 1.5f, 1e-4f);
    Steps(3, 0.25f);  // 1.25 s: in the interval
    EXPECT_NEAR(t->localPosition().x, 10.0f, 1e-4f);
    EXPECT_EQ(t->localPosition().y, 0.0f);
    EXPECT_TRUE(log.empty());
    Steps(3, 0.25f);  // 2.0 s
    // The second move starts at 1.5 s, after the interval, so at 2.0 s it is half way. The
    // callback placed at exactly 2.0 runs in this same frame, after the move's OnStart.
    EXPECT_NEAR(t->localPosition().y, 2.5f, 1e-4f);
    EXPECT_EQ(log, (std::vector<std::string>{"y start", "at 2"}));
    Steps(2, 0.25f);
    EXPECT_NEAR(t->localPosition().y, 5.0f, 1e-5f);
    EXPECT_EQ(log, (std::vector<std::string>{"y start", "at 2", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceLoopsRewindAndWholeSequenceEase) {
    GameObject* go = GameObject::Create("S");
    Transform* t = go->transform();
    Sequence s = Tweens::MakeSequence();
    s.Append(Tweens::LocalMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveY(t, 10.0f, 1.0f).SetEase(Ease::Linear))
        .SetLoops(2);
    Steps(25);  // half way into the second loop's first tween
    EXPECT_NEAR(t->localPosition().x, 5.0f, 1e-3f);
    // The first loop left y at 10. Starting the second loop rewinds the whole sequence, so y is
    // back at 0 while x runs again.
    EXPECT_NEAR(t->localPosition().y, 0.0f, 1e-4f);
    s.Kill();

    float v = 0.0f;
    Sequence eased = Tweens::MakeSequence();
    eased.Append(Tweens::To([&] { return v; }, [&](float n) { v = n; }, 10.0f, 2.0f).SetEase(Ease::Linear))
        .SetEase(Ease::InQuad);
    // Half of the 2 s have passed; InQuad turns 0.5 into 0.25, so the member tween stands at 0.5 s
    // and v at 10 * 0.25 = 2.5.
    Steps(10);  // sequence time 0.25 * 2 s
    EXPECT_NEAR(v, 2.5f, 1e-3f);
}

TEST_F(TweenTest, SequenceMemberWithDestroyedTargetStopsAlone) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Sequence s = Tweens::MakeSequence();
    s.Append(Tweens::LocalMoveX(a->transform(), 10.0f, 1.0f))
        .Join(Tweens::LocalMoveX(b->transform(), 10.0f, 1.0f));
    Steps(2);
    // Only the member that moves this object drops out; the sequence plays on to its end for the
    // other one.
    Destroy(a);
    Steps(10);
    EXPECT_EQ(b->transform()->localPosition().x, 10.0f);
    EXPECT_FALSE(s.IsActive());  // completed
}

TEST_F(TweenTest, CustomCurveEase) {
    // The curve returns to 0 at its last key, so the tween peaks at 10 half way and finishes on
    // its start value, not on 10.
    AnimationCurve bump({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    Value(10.0f, 1.0f).SetEase(bump);
    Steps(5);
    EXPECT_NEAR(x, 10.0f, 1e-4f);
    Steps(5);
    EXPECT_NEAR(x, 0.0f, 1e-4f);
}

TEST_F(TweenTest, FromRelativeAndSpeedBased) {
    x = 3.0f;
    // From swaps the ends: the given 10 becomes the start and the current 3 the end.
    Value(10.0f, 1.0f).SetEase(Ease::Linear).From();
    EXPECT_EQ(x, 10.0f);  // jumps to the from value at once
    Steps(10);
    EXPECT_NEAR(x, 3.0f, 1e-5f);

    float y = 2.0f;
    Tween rel = Tweens::To([&] { return y; }, [&](float n) { y = n; }, 4.0f, 1.0f)
                    .SetRelative()
                    .SetEase(Ease::Linear);
    Steps(10);
    // A relative end value is added to the start: 2 + 4 = 6.
    EXPECT_NEAR(y, 6.0f, 1e-5f);

    float z = 0.0f;
    Tween fast = Tweens::To([&] { return z; }, [&](float n) { z = n; }, 20.0f, 10.0f)
                     .SetSpeedBased()
                     .SetEase(Ease::Linear);  // 10 units per second
    Steps(10);
    EXPECT_NEAR(z, 10.0f, 1e-3f);
    // The duration argument is read as a speed, and the real length is distance over speed: 20 /
    // 10 = 2 s. That is why one second covered only half the way.
    EXPECT_NEAR(fast.Duration(), 2.0f, 1e-5f);
}

TEST_F(TweenTest, RotateByEndlessIncrementalKeepsTurning) {
    GameObject* go = GameObject::Create("Spinner");
    Tweens::RotateBy(go->transform(), {0, 0, -360}, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    Steps(15);  // -540 degrees: facing down
    const Vector3 up = go->transform()->up();
    EXPECT_NEAR(up.x, 0.0f, 1e-3f);
    // -540 is one full turn and a half, the same facing as 180 degrees.
    EXPECT_NEAR(up.y, -1.0f, 1e-3f);
    Steps(2);  // -612: 252 degrees
    // The angle is read back between 0 and 360: -612 plus two full turns of 360 is 108.
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 108.0f, 0.05f);
}

TEST_F(TweenTest, ASpeedBasedPathFollowsItsCustomCurveBothWaysOfAYoyo) {
    GameObject* go = GameObject::Create("P");
    // t squared as a Hermite curve: the tangents are what makes it ease in.
    const AnimationCurve easeIn({{0, 0, 0, 0}, {1, 1, 2, 2}});
    Tweens::Path(go->transform(), {{10, 0, 0}}, 10.0f, PathOptions{})
        .SetSpeedBased()
        .SetLoops(2, LoopType::Yoyo)
        .SetEase(easeIn);
    Steps(5);  // half the first pass, 1 s long
    // At 10 units per second the 10 unit path takes 1 s. Half way the curve gives 0.5 * 0.5 =
    // 0.25, so x is 2.5; with the tangents ignored it would be 5.
    EXPECT_NEAR(go->transform()->position().x, 2.5f, 1e-3f);
    Steps(5);
    EXPECT_NEAR(go->transform()->position().x, 10.0f, 1e-3f);
    Steps(2);  // 0.2 s back it stands where the curve puts 0.8: 0.64 of the way
    EXPECT_NEAR(go->transform()->position().x, 6.4f, 1e-3f);
}

TEST_F(TweenTest, RotateToEulerTakesTheShortWay) {
    GameObject* go = GameObject::Create("R");
    go->transform()->SetLocalEulerAngles({0, 0, 350});
    // From 350 to 10 the short way is 20 degrees forward, so half way stands at 360, which is 0.
    // The check compares by angle difference because 359.99 and 0.01 are both close to 0.
    Tweens::LocalRotate(go->transform(), {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
    Steps(5);
    // Through 0, not back the long way through 180.
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, go->transform()->localEulerAngles().z), 0.0f, 0.05f);
}

TEST_F(TweenTest, PathLinearAtConstantSpeedWithLookAhead) {
    GameObject* go = GameObject::Create("P");
    PathOptions o;
    o.lookAhead = 0.01f;
    // The two legs are 20 units long in 2 s, so the object covers 10 units per second and 0.5 s
    // puts it at 5 on the first leg.
    Tweens::Path(go->transform(), {{10, 0, 0}, {10, 10, 0}}, 2.0f, o).SetEase(Ease::Linear);
    Steps(5);
    Vector3 p = go->transform()->position();
    EXPECT_NEAR(p.x, 5.0f, 1e-3f);
    EXPECT_NEAR(p.y, 0.0f, 1e-3f);
    EXPECT_NEAR(go->transform()->up().x, 1.0f, 1e-3f);  // heading +x with +y forward
    Steps(10);
    p = go->transform()->position();
    EXPECT_NEAR(p.x, 10.0f, 1e-3f);
    // 1.5 s are 15 units: 10 along the first leg, then 5 up the second. The heading has turned to
    // +y with it.
    EXPECT_NEAR(p.y, 5.0f, 1e-3f);
    EXPECT_NEAR(go->transform()->up().y, 1.0f, 1e-3f);
    Steps(10);
    EXPECT_NEAR(go->transform()->position().y, 10.0f, 1e-4f);
}

TEST_F(TweenTest, PathCatmullRomPassesTheEndsAndCurves) {
    GameObject* go = GameObject::Create("P");
    PathOptions o;
    o.type = PathType::CatmullRom;
    // Closing adds a last stretch from the final point back to where the object stood, so half the
    // time falls near the opposite corner (10, 10).
    o.closed = true;
    Tweens::Path(go->transform(), {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 4.0f, o).SetEase(Ease::Linear);
    Steps(20);  // half the loop: near the far corner, but rounded
    const Vector3 mid = go->transform()->position();
    EXPECT_GT(mid.x, 5.0f);
    EXPECT_GT(mid.y, 5.0f);
    // 4.5 s in all, past the end at 4 s.
    Steps(25);
    const Vector3 end = go->transform()->position();
    EXPECT_NEAR(end.x, 0.0f, 1e-3f);  // closed: back at the start
    EXPECT_NEAR(end.y, 0.0f, 1e-3f);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
    // Declared ahead of the tween whose callback assigns it, because the callback captures it by
    // reference.
    Tween follow;
    Tween first = Value(1.0f, 0.2f).OnComplete([&] { follow = Value(5.0f, 0.2f).SetEase(Ease::Linear); });
    // Kills itself from its own update. The handle is captured by reference and read only once the
    // tween runs, by which time it has been assigned.
    Tween other = Value(100.0f, 1.0f).OnUpdate([&] { other.Kill(); });
    Steps(3);
    EXPECT_TRUE(follow.IsActive());
    EXPECT_FALSE(other.IsActive());
    Steps(3);
    // Both tweens write x, so it can settle at 5 only if the one heading for 100 has really
    // stopped.
    EXPECT_NEAR(x, 5.0f, 1e-4f);
}

// Completing a target's tweens runs their callbacks, which may end a later
// tween of the same target or start a new one: the ended one is not killed
// twice, the new one lives on.
TEST_F(TweenTest, AKillsCallbacksMayEndAndStartTweensOfItsTarget) {
    GameObject* a = GameObject::Create("A");
    Tween later;
    Tween fresh;
    int laterKills = 0;
    Tweens::LocalMoveX(a->transform(), 5.0f, 1.0f).OnComplete([&] {
        later.Kill();
        fresh = Tweens::LocalMoveY(a->transform(), 3.0f, 1.0f);
    });
    later = Tweens::Scale(a->transform(), 2.0f, 1.0f).OnKill([&] { ++laterKills; });
    Steps(1);
    // Completing the move runs its callback in the middle of this call. The scale was already
    // ended there and isn't counted again, and the tween started there isn't swept up, so the
    // result is 1.
    EXPECT_EQ(Tweens::Kill(a->transform(), /*complete=*/true), 1);
    EXPECT_EQ(laterKills, 1);
    EXPECT_FALSE(later.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_EQ(a->transform()->localPosition().x, 5.0f);
}

TEST_F(TweenTest, DelayedCall) {
    int n = 0;
    Tweens::DelayedCall(0.3f, [&] { ++n; });
    // Checked at 0.2 s and 0.4 s, on either side of the 0.3 s delay, so rounding of the summed
    // steps can't decide the result.
    Steps(2);
    EXPECT_EQ(n, 0);
    Steps(2);
    EXPECT_EQ(n, 1);
}

}  // namespace
