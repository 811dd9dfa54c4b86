/*
 * Checks the named timers of a behaviour. Invoke and InvokeRepeating store a callback under a
 * name, stepping the app fires it once enough scaled game time has passed, and IsInvoking and
 * CancelInvoke ask about or drop timers by name, or all of them without one. Frames last 1/60 s,
 * so the expected counts follow from the number of steps.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "support/HeadlessApp.h"
#include "support/LogCapture.h"

using namespace engine;
using testing_support::HeadlessTest;

namespace {

// Overrides nothing; it is just a component for the timers to belong to.
class Ticker : public Behaviour {};

class InvokeTest : public HeadlessTest {
  protected:
    Ticker* t = GameObject::Create("T")->AddComponent<Ticker>();
};

TEST_F(InvokeTest, RepeatingCallFiresAtOnceThenEverySecondOfGameTime) {
    std::vector<int> frames;
    t->InvokeRepeating("UpdatePerSecond", 0, 1, [&] { frames.push_back(Time::frameCount()); });
    EXPECT_TRUE(t->IsInvoking("UpdatePerSecond"));
    // Scheduled at time 0: calls at game times 0, 1, 2, 3 (frames of 1/60 s).
    app.StepFrames(181);
    EXPECT_EQ(frames, (std::vector<int>{1, 60, 120, 180}));

    // Time scale 0 holds it; slow motion stretches it.
    Time::SetTimeScale(0.0f);
    app.StepFrames(240);
    EXPECT_EQ(frames.size(), 4u);
    Time::SetTimeScale(0.5f);
    app.StepFrames(240);  // two seconds of game time
    EXPECT_EQ(frames.size(), 6u);
}

TEST_F(InvokeTest, OneShotCancelAndNames) {
    int a = 0, b = 0;
    t->Invoke("A", 0.5, [&] { ++a; });
    t->InvokeRepeating("B", 0.1, 0.1, [&] { ++b; });
    t->InvokeRepeating("B", 0.1, 0.1, [&] { ++b; });  // a second timer under the same name
    app.StepFrames(30);
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(t->IsInvoking("A"));
    // 30 frames are 0.5 s, so a timer of 0.1 s fires 5 times. Sharing a name replaces nothing: two
    // timers give 10.
    EXPECT_EQ(b, 10);
    // Drops both timers of that name. A has already fired, so nothing is left pending.
    t->CancelInvoke("B");
    EXPECT_FALSE(t->IsInvoking());
    app.StepFrames(30);
    EXPECT_EQ(b, 10);

    t->Invoke("A", 0.1, [&] { ++a; });
    t->Invoke("C", 0.1, [&] { ++a; });
    t->CancelInvoke();
    app.StepFrames(30);
    EXPECT_EQ(a, 1);
}

TEST_F(InvokeTest, TimersHoldWhileTheObjectIsInactiveAndDieWithIt) {
    int n = 0;
    t->InvokeRepeating("Tick", 1, 1, [&] { ++n; });
    app.StepFrames(30);
    t->gameObject()->SetActive(false);
    app.StepFrames(600);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(t->IsInvoking("Tick"));
    t->gameObject()->SetActive(true);
    app.StepFrames(30);
    EXPECT_EQ(n, 1);  // 0.5 s before, 0.5 s after

    Destroy(t->gameObject());
    app.StepFrames(120);
    EXPECT_EQ(n, 1);
}

TEST_F(InvokeTest, ACallbackMayCancelItselfOrScheduleMore) {
    int n = 0, extra = 0;
    t->InvokeRepeating("Self", 0, 0.1, [&] {
        // The third call cancels its own timer yet runs on to schedule Extra, so both counts end
        // at 3 although 60 frames last a full second.
        if (++n == 3) t->CancelInvoke("Self");
        t->Invoke("Extra", 0, [&] { ++extra; });
    });
    app.StepFrames(60);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(extra, 3);
}

TEST_F(InvokeTest, NonPositiveRepeatIsRefused) {
    testing_support::LogCapture logs;
    t->InvokeRepeating("Bad", 0, 0, [] {});
    EXPECT_FALSE(t->IsInvoking("Bad"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "repeat time must be above 0"));
}

}  // namespace
