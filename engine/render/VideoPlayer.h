#pragma once

#include <optional>

#include "engine/events/Signal.h"
#include "engine/objects/Behaviour.h"
#include "engine/render/VideoClip.h"

namespace engine {

class VideoPlayer;

// Plays a VideoClip's timeline on real (unscaled) time unless
// useScaledTime: a paused game does not stop a video in a popup. When the
// time reaches the clip's end loopPointReached is raised; a looping player
// then goes on from the start, any other stops at the end. Enabling it
// plays when playOnAwake and a clip is set; disabling it stops it.
class VideoPlayer : public Behaviour {
  public:
    VideoPlayer() = default;

    const std::optional<VideoClip>& clip() const { return clip_; }
    // A new clip stops what played (time back to 0).
    void SetClip(VideoClip clip);
    void ClearClip();
    bool isLooping() const { return loop_; }
    void SetLooping(bool v) { loop_ = v; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }
    float playbackSpeed() const { return speed_; }
    void SetPlaybackSpeed(float s) { speed_ = s < 0.0f ? 0.0f : s; }
    bool useScaledTime() const { return scaled_; }
    void SetUseScaledTime(bool v) { scaled_ = v; }

    // Plays from the current time (from the start after an end or Stop);
    // without a clip it logs a warning and does nothing.
    void Play();
    void Pause();
    // Stops and goes back to the start.
    void Stop();
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    double time() const { return time_; }
    // Clamped to the clip's length.
    void SetTime(double t);
    double length() const { return clip_ ? clip_->length : 0.0; }

    // Raised at each end of the clip (every loop for a looping player).
    Signal<VideoPlayer*> loopPointReached;

    // Moves the playing video by dt seconds now (what each frame does).
    void Tick(double dt);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    std::optional<VideoClip> clip_;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool scaled_ = false;
    float speed_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
    bool ended_ = false;
    double time_ = 0.0;
};

}  // namespace engine
