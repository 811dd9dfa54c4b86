/*
 * Steps a headless application frame by frame and checks what the loop does around game code:
 * fixed steps, clocks, posted calls, hooks, the end of Run and the data folder. Order is checked
 * by letting callbacks append names to a vector, or to Recorder's static log, and comparing it
 * after a step. Time is fed in by the steps, so results follow from frame length and time scale,
 * not from the speed of the machine; WaitForPost is the exception and is tested with a real thread
 * and real time-outs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "Recorder.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "support/HeadlessApp.h"

using namespace engine;
using testing_support::HeadlessTest;
using Strings = std::vector<std::string>;

namespace {

class FrameLoopTest : public HeadlessTest {
  protected:
    void SetUp() override { Recorder::Reset(); }
};

// A frame adds its scaled length to what the last one left over, then takes out whole steps. The
// first 0.05 s gives 2 steps and leaves 0.01 s; the second starts from 0.06 s and gives 3.
TEST_F(FrameLoopTest, FixedStepsComeFromAnAccumulatorOfScaledTime) {
    auto* r = GameObject::Create("A")->AddComponent<Recorder>();
    // 0.05 s frames against 0.02 s steps: 2, 3, 2, 3 ...
    std::vector<int> perFrame;
    for (int i = 0; i < 4; ++i) {
        int before = r->fixedUpdates;
        app.Step(0.05f);
        perFrame.push_back(r->fixedUpdates - before);
    }
    EXPECT_EQ(perFrame, (std::vector<int>{2, 3, 2, 3}));

    // At scale 0 the frames add nothing to the accumulator, so the count stays at 2 + 3 + 2 + 3 =
    // 10.
    Time::SetTimeScale(0.0f);
    app.StepFrames(10, 0.05f);
    EXPECT_EQ(r->fixedUpdates, 10);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.05f);

    Time::SetTimeScale(0.5f);
    app.StepFrames(8, 0.05f);  // 0.2 s of game time
    EXPECT_EQ(r->fixedUpdates, 20);
}

TEST_F(FrameLoopTest, ClocksAdvanceByTheirOwnRules) {
    app.StepFrames(30);
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_NEAR(Time::time(), 0.5, 1e-5);
    Time::SetTimeScale(0.0f);
    app.StepFrames(30);
    EXPECT_NEAR(Time::time(), 0.5, 1e-5);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-5);
    // Real time also reads 60 frames of 1/60 s, so under this app it follows the stepped frames
    // and ignores the time scale.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-5);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);

    Time::SetTimeScale(-1.0f);  // refused
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(FrameLoopTest, PostedCallsRunAtTheStartOfTheNextFrame) {
    std::vector<std::string> order;
    app.app().AddHook(FramePhase::Input, [&] { order.push_back("input"); });
    // Joining the worker before CallLater fixes the queue order: its call is in first and so runs
    // first.
    std::thread worker([&] { Application::Post([&] { order.push_back("from worker"); }); });
    worker.join();
    Application::CallLater([&] {
        order.push_back("later");
        // Posting from inside the drain waits for the following frame.
        Application::CallLater([&] { order.push_back("next"); });
    });
    EXPECT_TRUE(order.empty());
    app.Step();
    EXPECT_EQ(order, (Strings{"input", "from worker", "later"}));
    // The input hook is still registered and runs again before the queue is drained, hence the
    // check of the last entry alone.
    app.Step();
    EXPECT_EQ(order.back(), "next");
}

// The wait ends when another thread posts (not at its time-out), and
// without a post it ends at the time-out saying nothing came.
TEST_F(FrameLoopTest, WaitingForAPostEndsWhenOneArrivesOrAtTheTimeOut) {
    EXPECT_FALSE(app.app().WaitForPost(0.01));
    bool ran = false;
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Application::Post([&] { ran = true; });
    });
    EXPECT_TRUE(app.app().WaitForPost(600.0));
    worker.join();
    EXPECT_FALSE(ran);  // waiting runs nothing: the next frame does
    // The call is still queued, so a second wait returns true without a new post.
    EXPECT_TRUE(app.app().WaitForPost(600.0));
    app.Step();
    EXPECT_TRUE(ran);
}

class Phases : public Behaviour {
  public:
    std::vector<std::string>* out = nullptr;

  protected:
    void Update() override { out->push_back("update"); }
    void LateUpdate() override { out->push_back("late"); }
};

TEST_F(FrameLoopTest, HooksRunInTheirPlaceInTheFrame) {
    std::vector<std::string> order;
    GameObject::Create("A")->AddComponent<Phases>()->out = &order;
    // Registered out of frame order on purpose: the expected list shows that the phase decides,
    // not the order of AddHook. The name is copied into the hook because the loop variable is gone
    // by the time the hook runs.
    for (auto [phase, name] : {std::pair{FramePhase::Render, "render"},
                               {FramePhase::PreUpdate, "pre"},
                               {FramePhase::EndOfFrame, "eof"},
                               {FramePhase::PostLateUpdate, "post"}})
        app.app().AddHook(phase, [&order, n = name] { order.push_back(n); });
    int removable = app.app().AddHook(FramePhase::Input, [&] { order.push_back("gone"); });
    app.app().RemoveHook(removable);
    app.Step();
    EXPECT_EQ(order, (Strings{"pre", "update", "late", "post", "render", "eof"}));
}

TEST_F(FrameLoopTest, RunStopsAtItsLimitsOrAtQuit) {
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(app.app().Run({.seconds = 2.0}), 60);
    EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-4);
    EXPECT_EQ(app.app().Run({.frames = 5}), 5);

    GameObject::Create("A")->AddComponent<Recorder>();
    // The two runs above leave the frame count at 60 + 5 = 65. The frame that asks to quit is
    // still finished and counted.
    app.app().AddHook(FramePhase::Input, [] {
        if (Time::frameCount() == 70) Application::Quit();
    });
    EXPECT_EQ(app.app().Run({}), 5);  // frames 66..70
    EXPECT_EQ(Recorder::Only("A.Quit").size(), 1u);
}

}  // namespace

namespace {

TEST_F(FrameLoopTest, DataDirIsCreatedAndAFileInTheWayIsRefused) {
    auto dir = app.dataDir() / "nested" / "data";
    std::string error;
    ASSERT_TRUE(Application::SetDataDir(dir, &error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_EQ(Application::DataDir(), std::filesystem::absolute(dir));
    EXPECT_TRUE(std::filesystem::is_directory(Application::CacheDir()));

    auto file = app.dataDir() / "file";
    std::ofstream(file) << "x";
    EXPECT_FALSE(Application::SetDataDir(file, &error));
    EXPECT_NE(error.find("is not a folder"), std::string::npos) << error;
    EXPECT_EQ(Application::DataDir(), std::filesystem::absolute(dir));  // unchanged
}

}  // namespace
