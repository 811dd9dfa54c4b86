#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/AnimationEvent.h"

namespace engine {

// A named stretch of animation time with events at clip times. The clip
// carries no curves: what a clip moves is the art's concern; the engine
// keeps its timing. Clips are shared by every animator that uses them, so
// events added here reach all of them (Animator::AddEvent adds to one
// animator only).
class AnimationClip {
  public:
    // Negative lengths count as 0.
    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool isLooping() const { return loop_; }
    void SetLooping(bool v) { loop_ = v; }
    // Frames per second of authored frame numbers (30 unless set).
    float frameRate() const { return frameRate_; }
    void SetFrameRate(float fps) { frameRate_ = fps > 0.0f ? fps : 30.0f; }

    // Events in time order (equal times keep the order they were added in).
    const std::vector<AnimationEvent>& events() const { return events_; }
    void AddEvent(AnimationEvent e);
    void SetEvents(std::vector<AnimationEvent> events);
    void ClearEvents() { events_.clear(); }

  private:
    std::string name_;
    float length_;
    bool loop_;
    float frameRate_ = 30.0f;
    std::vector<AnimationEvent> events_;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

// Inserts e into a time-ordered list after the events of equal time.
void InsertByTime(std::vector<AnimationEvent>& events, AnimationEvent e);

}  // namespace engine
