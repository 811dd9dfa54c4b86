#pragma once

#include <string>

#include "engine/render/SkeletonData.h"

namespace engine {

// One animation playing (or queued) on a track of a SkeletonPlayer.
class TrackEntry {
  public:
    const std::string& animationName() const { return animation_->name; }
    const SkeletonData::Animation& animation() const { return *animation_; }
    int trackIndex() const { return track_; }
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    float duration() const { return animation_->duration; }
    // Seconds since the entry started (grows past the duration).
    float trackTime() const { return static_cast<float>(trackTime_); }
    // Where in the animation it is: wrapped for loops, held at the end otherwise.
    float animationTime() const;
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }
    // Seconds still to wait before a queued entry starts.
    float delay() const { return delay_; }
    // Completed at least once (a loop's first pass counts).
    bool isComplete() const { return completions_ > 0; }

  private:
    friend class SkeletonPlayer;
    TrackEntry(const SkeletonData::Animation* a, int track, bool loop)
        : animation_(a), track_(track), loop_(loop) {}

    const SkeletonData::Animation* animation_;
    int track_;
    bool loop_;
    double trackTime_ = 0.0;
    float timeScale_ = 1.0f;
    float delay_ = 0.0f;
    double startAt_ = 0.0;  // the previous entry's trackTime at which a queued entry starts
    bool started_ = false;
    int completions_ = 0;
};

}  // namespace engine
