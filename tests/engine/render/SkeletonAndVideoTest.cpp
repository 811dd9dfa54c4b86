/*
 * Checks skeleton animation tracks and video playback by the notices they send. The skeleton
 * fixture writes start, complete, end and event signals into one list of strings, so comparing
 * that list checks their order as well as their number. The video test counts how often the end of
 * a clip is reached while the game's time scale is 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/VideoPlayer.h"
#include "support/HeadlessApp.h"
#include "support/LogCapture.h"

using namespace engine;
using testing_support::HeadlessTest;
using testing_support::LogCapture;
using Strings = std::vector<std::string>;

namespace {

class SkeletonTest : public HeadlessTest {
  protected:
    void SetUp() override {
        data = std::make_shared<SkeletonData>("Commander");
        data->AddAnimation("idle", 1.0f).AddEvent(0.5f, "blink");
        data->AddAnimation("wave", 0.4f).AddEvent(0.2f, "hello", 3);
        data->AddSkin("Box_Rare");
        view = GameObject::Create("Guide")->AddComponent<SkeletonAnimation>();
        view->SetSkeletonData(data);
        SkeletonPlayer& s = view->state();
        s.start.Connect([this](TrackEntry& e) { log.push_back("start " + e.animationName()); });
        s.complete.Connect([this](TrackEntry& e) { log.push_back("complete " + e.animationName()); });
        s.end.Connect([this](TrackEntry& e) { log.push_back("end " + e.animationName()); });
        s.event.Connect(
            [this](TrackEntry&, const SkeletonData::Event& ev) { log.push_back("event " + ev.name); });
    }
    SkeletonDataPtr data;
    SkeletonAnimation* view = nullptr;
    Strings log;
};

TEST_F(SkeletonTest, LoopingIdleCompletesEveryLoopAndFiresItsEvents) {
    ASSERT_NE(view->state().SetAnimation(0, "idle", true), nullptr);
    app.StepFrames(25, 0.1f);  // 2.5 s
    // In 2.5 s the one-second loop passes 0.5 three times and its end twice. No "end idle"
    // appears, because a loop completes without leaving the track.
    EXPECT_EQ(log, (Strings{"start idle", "event blink", "complete idle", "event blink", "complete idle",
                            "event blink"}));
    EXPECT_TRUE(view->state().IsPlaying("idle"));
    // The animation time wraps within the loop: 2.5 s reads as 0.5.
    EXPECT_NEAR(view->state().GetCurrent(0)->animationTime(), 0.5f, 1e-4);
}

TEST_F(SkeletonTest, QueuedAnimationFollowsTheEndOfTheCurrentOne) {
    view->state().SetAnimation(0, "wave", false);
    view->state().AddAnimation(0, "idle", true);
    app.StepFrames(5, 0.1f);  // wave ends at 0.4 and idle takes over
    // When a queued animation takes over, the old one completes, then ends, and after that the new
    // one starts.
    EXPECT_EQ(log, (Strings{"start wave", "event hello", "complete wave", "end wave", "start idle"}));
    EXPECT_TRUE(view->state().IsPlaying("idle"));

    log.clear();
    view->state().SetAnimation(0, "wave", false);  // replaces: end of idle, start of wave
    app.StepFrames(10, 0.1f);
    // There is no "end wave" here: with nothing queued to replace it, a finished animation
    // completes but stays on its track.
    EXPECT_EQ(log, (Strings{"end idle", "start wave", "event hello", "complete wave"}));
    EXPECT_TRUE(view->state().IsPlaying("wave")) << "a finished animation holds its last pose";
}

TEST_F(SkeletonTest, UnknownNamesAreRefusedWithAWarning) {
    LogCapture capture;
    EXPECT_EQ(view->state().SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(view->state().AddAnimation(0, "fly", true), nullptr);
    EXPECT_FALSE(view->SetSkin("Box_Gold"));
    EXPECT_TRUE(view->SetSkin("Box_Rare"));
    EXPECT_EQ(view->state().skin(), "Box_Rare");
    // One warning for each of the three refused calls; the skin that exists adds none.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3u);
    // Initialize puts the skin back to the default one.
    view->Initialize();
    EXPECT_EQ(view->state().skin(), "default");
}

TEST(VideoPlayerTest, LoopPointIsReachedAtTheEndOnRealTime) {
    testing_support::HeadlessApp app;
    auto* video = GameObject::Create("Attack")->AddComponent<VideoPlayer>();
    int reached = 0;
    video->loopPointReached.Connect([&](VideoPlayer* v) {
        EXPECT_EQ(v, video);
        ++reached;
    });
    video->SetClip({"LISA_star4", 1.0});
    video->Play();
    Time::SetTimeScale(0.0f);  // a paused game: the video still plays
    app.StepFrames(9, 0.1f);
    EXPECT_EQ(reached, 0);
    app.StepFrames(2, 0.1f);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(video->isPlaying());
    // 1.1 s have been stepped, but the time stops at the clip's length.
    EXPECT_DOUBLE_EQ(video->time(), 1.0);

    video->SetLooping(true);
    video->Play();  // from the start after an end
    app.StepFrames(25, 0.1f);
    // One end from before plus two more in 2.5 s of looping; the time left over is 0.5 s.
    EXPECT_EQ(reached, 3);
    EXPECT_TRUE(video->isPlaying());
    EXPECT_NEAR(video->time(), 0.5, 1e-4);

    LogCapture log;
    video->ClearClip();
    video->Play();
    EXPECT_FALSE(video->isPlaying());
    EXPECT_TRUE(log.Contains("without a clip"));
}

}  // namespace
