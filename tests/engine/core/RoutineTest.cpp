/*
 * Steps a simulated app frame by frame to check when each kind of wait resumes and what ends a
 * routine early. The fixture puts a Host on a new object; its routines append strings to a shared
 * steps list, or lambdas change locals of the test, and the assertions read these back along with
 * the scheduler's count. Starting a routine runs it straight to its first wait, so entries before
 * that wait are there before the app is stepped. A default frame is 1/60 s, so a wait of 0.1 s
 * ends after 6 frames.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "support/HeadlessApp.h"
#include "support/LogCapture.h"

using namespace engine;
using testing_support::HeadlessTest;
using Strings = std::vector<std::string>;

namespace {

class Host : public Behaviour {
  public:
    std::vector<std::string> steps;
    // Off by default, because an extra entry per frame would break the tests that compare the
    // exact list.
    bool recordLate = false;

    Routine WaitThenMark(double seconds) {
        steps.push_back("begin");
        co_await Wait(seconds);
        // The frame number is read after the wait, so the entry tells in which frame the routine
        // was resumed.
        steps.push_back("after " + std::to_string(Time::frameCount()));
    }
    Routine Frames() {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            steps.push_back("frame " + std::to_string(Time::frameCount()));
        }
    }
    Routine Child() {
        steps.push_back("child in");
        co_await NextFrame();
        steps.push_back("child out");
    }
    Routine Parent() {
        steps.push_back("parent in");
        // The child starts at once and runs to its own wait; the parent goes on only when the
        // child has ended.
        co_await Child();
        steps.push_back("parent out");
    }

  protected:
    void LateUpdate() override {
        // Goes into the same list as the routine entries, so their order shows on which side of
        // LateUpdate a routine resumed.
        if (recordLate) steps.push_back("late");
    }
};

class RoutineTest : public HeadlessTest {
  protected:
    // The base fixture is constructed before this initializer runs, so the object is created in a
    // running app. Each test gets its own fixture and so its own Host.
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    std::size_t Routines() { return app.app().routines().RoutineCount(); }
};

TEST_F(RoutineTest, WaitCountsScaledSecondsAndHoldsAtTimeScaleZero) {
    host->StartRoutine(host->WaitThenMark(1.0));
    EXPECT_EQ(host->steps, (Strings{"begin"}));  // ran up to its first wait at once
    app.StepFrames(59);
    EXPECT_EQ(host->steps.size(), 1u);
    app.Step();
    EXPECT_EQ(host->steps.back(), "after 60");

    host->steps.clear();
    // The 120 frames at scale zero add nothing to this wait: all 30 frames of its 0.5 s are still
    // needed once the scale is back at 1.
    host->StartRoutine(host->WaitThenMark(0.5));
    Time::SetTimeScale(0.0f);
    app.StepFrames(120);
    EXPECT_EQ(host->steps.size(), 1u);
    Time::SetTimeScale(1.0f);
    app.StepFrames(30);
    EXPECT_EQ(host->steps.size(), 2u);
    EXPECT_EQ(Routines(), 0u);
}

TEST_F(RoutineTest, WaitRealtimeIgnoresTheTimeScale) {
    bool done = false;
    // The lambda refers to a local of the test, so that local must live until the routine has
    // ended or been stopped.
    host->StartRoutine([&]() -> Routine {
        co_await WaitRealtime(0.5);
        done = true;
    });
    Time::SetTimeScale(0.0f);
    // Half a second is 30 frames: 29 are too few, and the next one ends the wait although game
    // time stands still.
    app.StepFrames(29);
    EXPECT_FALSE(done);
    app.Step();
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, NextFrameResumesAfterUpdateBeforeLateUpdate) {
    host->recordLate = true;
    // Uses up frame 1, whose late entry is then cleared, so the three waits resume in frames 2, 3
    // and 4.
    app.Step();
    host->steps.clear();
    host->StartRoutine(host->Frames());
    app.StepFrames(3);
    EXPECT_EQ(host->steps, (Strings{"frame 2", "late", "frame 3", "late", "frame 4", "late"}));
}

TEST_F(RoutineTest, EndOfFrameAndFixedWaits) {
    std::vector<std::string> order;
    host->recordLate = true;
    host->StartRoutine([&]() -> Routine {
        co_await EndOfFrame();
        // The size of the steps list is the number of LateUpdate calls so far; 1 proves that the
        // end of the frame comes after LateUpdate.
        order.push_back("eof " + std::to_string(host->steps.size()));
        co_await WaitFixed();
        order.push_back("fixed " + std::to_string(Time::inFixedTimeStep()));
    });
    app.Step(0.01f);  // LateUpdate ran once before the end of the frame; no fixed step yet
    EXPECT_EQ(order, (Strings{"eof 1"}));
    app.Step(0.01f);  // the accumulator reaches one step
    EXPECT_EQ(order, (Strings{"eof 1", "fixed 1"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndInsideTheParent) {
    host->recordLate = true;
    host->StartRoutine(host->Parent());
    EXPECT_EQ(host->steps, (Strings{"parent in", "child in"}));
    app.Step();
    // The end of the child and the rest of the parent run in one resumption, before LateUpdate;
    // the parent does not lose a further frame.
    EXPECT_EQ(host->steps, (Strings{"parent in", "child in", "child out", "parent out", "late"}));
}

TEST_F(RoutineTest, DeactivationOrDestructionStopsThePendingStep) {
    host->StartRoutine(host->WaitThenMark(0.1));
    // The routine is dropped inside this call, so the count is zero without stepping the app.
    host->gameObject()->SetActive(false);
    EXPECT_EQ(Routines(), 0u);
    host->gameObject()->SetActive(true);
    app.StepFrames(20);
    EXPECT_EQ(host->steps, (Strings{"begin"}));  // not resumed on reactivation either

    host->steps.clear();
    host->StartRoutine(host->WaitThenMark(0.1));
    Destroy(host->gameObject());
    app.StepFrames(20);
    EXPECT_EQ(Routines(), 0u);
}

TEST_F(RoutineTest, DisablingOnlyTheBehaviourKeepsItsRoutines) {
    host->StartRoutine(host->WaitThenMark(0.1));
    // Only deactivating the object ends its routines; a disabled behaviour still has its wait
    // resumed, in frame 6 as usual.
    host->SetEnabled(false);
    app.StepFrames(7);
    EXPECT_EQ(host->steps.back(), "after 6");
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
    RoutineHandle a = host->StartRoutine(host->WaitThenMark(0.1));
    RoutineHandle b = host->StartRoutine(host->WaitThenMark(0.1));
    EXPECT_TRUE(host->IsRoutineRunning(a));
    host->StopRoutine(a);
    EXPECT_FALSE(host->IsRoutineRunning(a));
    EXPECT_TRUE(host->IsRoutineRunning(b));
    app.StepFrames(7);
    // Both routines wrote "begin" when they started, but only the one left running gets past its
    // wait.
    EXPECT_EQ(host->steps, (Strings{"begin", "begin", "after 6"}));

    host->steps.clear();
    host->StartRoutine(host->WaitThenMark(0.1));
    // Frames writes nothing before its first wait, so the single "begin" comes from the other
    // routine. With ten late entries that makes 11; a larger size would mean a stopped routine had
    // resumed.
    host->StartRoutine(host->Frames());
    host->StopAllRoutines();
    host->recordLate = true;
    app.StepFrames(10);
    EXPECT_EQ(host->steps.front(), "begin");
    EXPECT_EQ(std::count(host->steps.begin(), host->steps.end(), "late"), 10);
    EXPECT_EQ(host->steps.size(), 11u);
}

TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnObject) {
    int after = 0;
    host->StartRoutine([&]() -> Routine {
        co_await NextFrame();
        host->gameObject()->SetActive(false);
        ++after;  // the current step finishes
        co_await NextFrame();
        ++after;  // never reached
    });
    app.StepFrames(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(Routines(), 0u);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
    host->gameObject()->SetActive(false);
    RoutineHandle h = host->StartRoutine(host->Frames());
    EXPECT_FALSE(h);
    EXPECT_EQ(Routines(), 0u);
}

TEST_F(RoutineTest, WaitUntilAndWaitForALoad) {
    SceneManager::RegisterScene(0, "S0", [] {});
    SceneManager::RegisterScene(1, "S1", [] {});
    Ref<Host> kept = host;
    // Without this the scene loads below would destroy the host, and its routine with it, before
    // "loaded S1" could be written.
    DontDestroyOnLoad(host);
    SceneManager::LoadScene(0);
    int flag = 0;
    std::vector<std::string> seen;
    host->StartRoutine([&]() -> Routine {
        co_await WaitUntil([&] { return flag == 1; });
        seen.push_back("flag");
        auto op = SceneManager::LoadSceneAsync(1);
        co_await WaitFor(op);
        seen.push_back("loaded " + SceneManager::GetActiveScene().name);
    });
    app.StepFrames(3);
    EXPECT_TRUE(seen.empty());
    flag = 1;
    app.StepFrames(3);
    EXPECT_EQ(seen, (Strings{"flag", "loaded S1"}));
    EXPECT_TRUE(kept);
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeRoutine) {
    testing_support::LogCapture logs;
    int parentAfter = 0;
    host->StartRoutine([&]() -> Routine {
        // The inner lambda is a temporary that lives until the whole co_await expression ends, so
        // its captures stay valid while the nested routine waits.
        co_await [&]() -> Routine {
            co_await NextFrame();
            throw std::runtime_error("bad");
        }();
        ++parentAfter;
    });
    app.StepFrames(2);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Exception in a routine: bad"));
    // The exception is not handed to the parent as a normal return: the parent is ended too, and
    // the app keeps stepping after logging the error.
    EXPECT_EQ(parentAfter, 0);
    EXPECT_EQ(Routines(), 0u);
}

}  // namespace
