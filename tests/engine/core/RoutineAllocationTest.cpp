#include <gtest/gtest.h>

#include <memory>

#include "engine/objects/GameObject.h"
#include "engine/routines/RoutineScheduler.h"
#include "support/HeadlessApp.h"
#include "support/MainThreadAllocations.h"

using namespace engine;
using testing_support::MainThreadAllocations;

namespace {

class Shooter : public Behaviour {
  public:
    int volleys = 0;
    Routine Volley(int lines) {
        co_await Wait(0.1);
        for (int i = 0; i < lines; ++i) {
            ++volleys;
            co_await Wait(0.05);
        }
        co_await Nested();
    }
    Routine Nested() {
        co_await NextFrame();
        ++volleys;
    }
};

// Routines the game starts many times an hour, warm: they must not go to the heap.
class RoutineAllocationTest : public testing_support::HeadlessTest {
  protected:
    void SetUp() override {
        if (!MainThreadAllocations::kCounting)
            GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
        MainThreadAllocations::Arm();
        auto probe = std::make_unique<int>(1);  // the counter counts
        ASSERT_EQ(MainThreadAllocations::Disarm(), 1);
    }
};

// A timed firing starts a routine each time: once routines of its size have
// ended, starting, waiting, nesting and ending one takes nothing from the heap.
TEST_F(RoutineAllocationTest, ARoutineStartedAfterALikeOneEndedAllocatesNothing) {
    auto* shooter = GameObject::Create("Shooter")->AddComponent<Shooter>();
    for (int round = 0; round < 3; ++round) {  // warm: frames, tasks and lists reach their sizes
        shooter->StartRoutine(shooter->Volley(3));
        shooter->StartRoutine(shooter->Volley(2));
        app.StepSeconds(0.5);
    }
    ASSERT_EQ(RoutineScheduler::Current()->RoutineCount(), 0u);
    const int before = shooter->volleys;
    MainThreadAllocations::Arm();
    for (int round = 0; round < 5; ++round) {
        shooter->StartRoutine(shooter->Volley(3));
        shooter->StartRoutine(shooter->Volley(2));
        app.StepSeconds(0.5);
    }
    const long made = MainThreadAllocations::Disarm();
    EXPECT_EQ(shooter->volleys - before, 5 * (4 + 3));
    EXPECT_EQ(made, 0);
}

// A battle's routines alive at once wander up and down and now and then reach
// a new high well after warm-up (chains of strikes overlapping): a high a
// little above the warm one still takes nothing from the heap.
TEST_F(RoutineAllocationTest, ANewHighOfRoutinesAliveAtOnceAllocatesNothingOnceWarm) {
    auto* shooter = GameObject::Create("Shooter")->AddComponent<Shooter>();
    auto wave = [&](int count) {
        for (int i = 0; i < count; ++i) shooter->StartRoutine(shooter->Volley(1 + i % 3));
        app.StepSeconds(0.5);
    };
    for (int count : {10, 40, 25}) wave(count);
    ASSERT_EQ(RoutineScheduler::Current()->RoutineCount(), 0u);
    const long made = MainThreadAllocations::During([&] {
        for (int count : {30, 44, 20, 48}) wave(count);
    });
    EXPECT_EQ(RoutineScheduler::Current()->RoutineCount(), 0u);
    EXPECT_EQ(made, 0);
}

// A lambda coroutine keeps its captures in the routine's own frame: they
// outlive the lambda passed in, go when the routine is stopped, and a warm
// start takes nothing from the heap.
TEST_F(RoutineAllocationTest, ALambdaRoutineKeepsItsCapturesInItsFrame) {
    auto* shooter = GameObject::Create("Shooter")->AddComponent<Shooter>();
    auto token = std::make_shared<int>(7);
    auto start = [&](int lines) {
        return shooter->StartRoutine([shooter, token, lines]() -> Routine {
            for (int i = 0; i < lines; ++i) {
                co_await Wait(0.05);
                shooter->volleys += *token;
            }
        });
    };
    start(2);
    EXPECT_EQ(token.use_count(), 2);  // the lambda passed in is gone, its copy runs
    app.StepSeconds(0.5);
    EXPECT_EQ(shooter->volleys, 14);
    EXPECT_EQ(token.use_count(), 1);

    RoutineHandle stopped = start(100);
    app.StepSeconds(0.1);
    shooter->StopRoutine(stopped);
    EXPECT_EQ(token.use_count(), 1);  // a stopped routine lets go of its captures

    for (int round = 0; round < 3; ++round) {
        start(3);
        app.StepSeconds(0.5);
    }
    const int before = shooter->volleys;
    const long made = MainThreadAllocations::During([&] {
        for (int round = 0; round < 5; ++round) {
            start(3);
            app.StepSeconds(0.5);
        }
    });
    EXPECT_EQ(shooter->volleys - before, 5 * 3 * 7);
    EXPECT_EQ(made, 0);
}

}  // namespace
